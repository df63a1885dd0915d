#include "app/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace announce {
namespace {

constexpr char kName[] = "announcement";

// What Orca speaks when it is shown: a notification, by its name. It takes
// no room and no focus and draws nothing, and stays out of layouts.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window) : QWidget(window) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        setObjectName(kName);
    }
};

// Asked with the meta-object's class name, which a Notice, having no meta-
// object of its own, shares with every plain widget.
QAccessibleInterface* noticeInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !dynamic_cast<Notice*>(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<Notice*>(object), QAccessible::Notification);
}

Notice* noticeOf(QWidget* window) {
    if (auto* notice = dynamic_cast<Notice*>(window->findChild<QWidget*>(kName, Qt::FindDirectChildrenOnly)))
        return notice;
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    return new Notice(window);
}

}  // namespace

void say(QWidget* window, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty() || !window->isVisible())
        return;
    Notice* notice = noticeOf(window);
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

}  // namespace announce
