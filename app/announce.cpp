/*
 * Gathers the texts said during one event and speaks them together from a queued call. The first
 * text queues that call, which takes the whole list, drops texts whose window is gone or hidden,
 * and gives the rest to the hearer or, without one, to screen readers.
 */
#include "app/announce.h"

#include "app/qt_faults/announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace announce {
namespace {

struct Pending {
    QPointer<QWidget> window;
    QString text;
};

std::vector<Pending> pending;
std::function<void(const std::vector<Said>&)> hearer;

void sayPending() {
    // Emptied before anything is spoken, so that a text the hearer adds queues a call of its own.
    const std::vector<Pending> said = std::move(pending);
    pending.clear();
    QStringList texts;
    QWidget* heardIn = nullptr;
    std::vector<Said> kept;
    for (const Pending& each : said)
        if (each.window && each.window->isVisible()) {
            texts.append(each.text);
            heardIn = each.window;
            kept.push_back({each.window, each.text});
        }
    if (!heardIn)
        return;
    if (hearer) {
        hearer(kept);
        return;
    }
    // Texts of several windows go out as one, through the last of them still visible.
    announcement::speak(heardIn, texts.join(QStringLiteral(", ")));
}

}  // namespace

void say(QWidget* window, const QString& text) {
    if (!heard() || text.isEmpty())
        return;
    if (pending.empty())
        QMetaObject::invokeMethod(qApp, sayPending, Qt::QueuedConnection);
    pending.push_back({window, text});
}

void hearInstead(std::function<void(const std::vector<Said>&)> instead) {
    hearer = std::move(instead);
}

bool heard() {
    return hearer || QAccessible::isActive();
}

}  // namespace announce
