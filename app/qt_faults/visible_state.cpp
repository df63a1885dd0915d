// Qt's bridge tells no visible state
// (visible_state.h says which fault and which Qt versions).

#include "app/qt_faults/visible_state.h"

#ifdef _WIN32

namespace visible_state {

// UI Automation asks a control's state of the widget each time it needs it,
// and the visible state is AT-SPI's, which Windows has no bus for. The focus
// passed over and the selections kept back are for Orca, which does not run
// there.
void follow() {}

void passOverFocusIn(QWidget*) {}

QString bridgeService() {
    return {};
}

}  // namespace visible_state

#else

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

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

QPointer<QWidget> passedOver;

bool isPassedOver(const QAccessibleEvent* event) {
    const QObject* object = event->object();
    return passedOver && event->type() == QAccessible::Focus && object && object->isWidgetType() &&
           static_cast<const QWidget*>(object)->window() == passedOver;
}

// Qt's bridge hears every event first, as it would without this handler.
void passOn(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(update);
}

// A box that is not the focus tells nothing of its selection. The program
// sets the text of boxes away from the focus, as a new calculation empties
// them, and Orca says "Text unselected" for a box it last heard with a
// selection, wherever the user is; and Qt drops a box's selection once the
// focus has left it. Screen readers ask for a box's selection as it gains the
// focus.
bool unheardSelection(const QAccessibleEvent* event) {
    const auto* box = qobject_cast<const QLineEdit*>(event->object());
    return event->type() == QAccessible::TextSelectionChanged && box && !box->hasFocus();
}

void update(QAccessibleEvent* event) {
    if (isPassedOver(event) || unheardSelection(event))
        return;
    passOn(event);
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        if (QAccessibleInterface* control = event->accessibleInterface())
            tellVisible(control, event->type() == QAccessible::ObjectShow);
}

}  // namespace

void follow() {
    QAccessible::installUpdateHandler(update);
}

void passOverFocusIn(QWidget* window) {
    passedOver = window;
    QMetaObject::invokeMethod(window, [] { passedOver = nullptr; }, Qt::QueuedConnection);
}

QString bridgeService() {
    const QDBusConnection bus(kBus);
    return bus.isConnected() ? bus.baseService() : QString();
}

}  // namespace visible_state

#endif
