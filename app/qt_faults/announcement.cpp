// Before Qt 6.8, no announcement: a notification of the program's instead
// (announcement.h says which fault and which Qt versions).

#include "app/qt_faults/announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleWidget>
#include <QPointer>
#endif

namespace announcement {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt's own announcement, which screen readers say as the text alone.
void speak(QWidget* window, const QString& text) {
    QAccessibleAnnouncementEvent announcement(window, text);
    QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

// What Orca speaks when it is shown is a notification, by its name: this
// one takes no room and no focus and draws nothing, and stays out of layouts.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window) : QWidget(window) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

// Asked with the meta-object's class name, which a Notice, having no meta-
// object of its own, shares with every plain widget.
QAccessibleInterface* noticeInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !dynamic_cast<Notice*>(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<Notice*>(object), QAccessible::Notification);
}

// The program's first window, which the others are children of. A dialog's
// own notification would be heard after the dialog's name and heading each
// time.
QWidget* programWindow(QWidget* window) {
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// Created when first needed, not with the windows.
Notice* noticeOf(QWidget* window) {
    static QPointer<Notice> notice;
    if (notice)
        return notice;
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    notice = new Notice(programWindow(window));
    return notice;
}

}  // namespace

void speak(QWidget* window, const QString& text) {
    Notice* notice = noticeOf(window);
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

#endif

}  // namespace announcement
