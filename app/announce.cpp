#include "app/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <vector>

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

struct Pending {
    QPointer<QWidget> window;
    QString text;
};

std::vector<Pending> pending;

void sayPending() {
    const std::vector<Pending> said = std::move(pending);
    pending.clear();
    for (std::size_t i = 0; i < said.size(); ++i) {
        QWidget* window = said[i].window;
        if (!window || !window->isVisible() ||
            std::any_of(said.begin(), said.begin() + i, [window](const Pending& p) { return p.window == window; }))
            continue;
        QStringList texts;
        for (const Pending& each : said)
            if (each.window == window)
                texts.append(each.text);
        Notice* notice = noticeOf(window);
        notice->hide();
        notice->setAccessibleName(texts.join(QStringLiteral(", ")));
        notice->show();
    }
}

}  // namespace

void say(QWidget* window, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    if (pending.empty())
        QMetaObject::invokeMethod(qApp, sayPending, Qt::QueuedConnection);
    pending.push_back({window, text});
}

}  // namespace announce
