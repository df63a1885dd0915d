#include "app/visible_state.h"

#ifdef _WIN32

namespace visible_state {

// UI Automation asks a control's state of the widget each time it needs it,
// and the visible state is AT-SPI's, which Windows has no bus for.
void follow() {}

}  // namespace visible_state

#else

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>

namespace visible_state {
namespace {

// Qt's own accessibility bus connection, and the paths and signal its
// bridge gives each object.
const QString kBus = QStringLiteral("a11y");
const QString kPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");

void tellVisible(QAccessibleInterface* control, bool visible) {
    QDBusConnection bus(kBus);
    if (!bus.isConnected())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kPathPrefix + QString::number(QAccessible::uniqueId(control)),
                                   QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(kRoot);
    application.endStructure();
    signal << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariant::fromValue(application);
    bus.send(signal);
}

void update(QAccessibleEvent* event);

// Qt's bridge hears every event first, as it would without this handler.
void passOn(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(update);
}

void update(QAccessibleEvent* event) {
    passOn(event);
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        if (QAccessibleInterface* control = event->accessibleInterface())
            tellVisible(control, event->type() == QAccessible::ObjectShow);
}

}  // namespace

void follow() {
    QAccessible::installUpdateHandler(update);
}

}  // namespace visible_state

#endif
