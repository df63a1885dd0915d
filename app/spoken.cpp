#include "app/spoken.h"

#include "app/announce.h"
#include "app/result_view.h"
#include "app/rows.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace spoken {
namespace {

// The boxes results were written into, and the last choice selected, until
// they are said.
using Boxes = std::vector<QPointer<const QLineEdit>>;
Boxes written;
QPointer<const QRadioButton> chosen;

// The boxes each window's last results were written into, for saying them
// again.
std::vector<std::pair<QPointer<QWidget>, Boxes>> lastWritten;

bool wasWritten(const QLineEdit* box, const Boxes& boxes = written) {
    return std::any_of(boxes.begin(), boxes.end(), [box](const auto& known) { return known == box; });
}

Boxes& lastWrittenIn(QWidget* window) {
    std::erase_if(lastWritten, [](const auto& known) { return !known.first; });
    for (auto& [known, boxes] : lastWritten)
        if (known == window)
            return boxes;
    return lastWritten.emplace_back(window, Boxes{}).second;
}

// Every result box the window shows with a value, in the design's order,
// from the first one written on: results written beside others (the second
// plate's charge, the mirror of the first) are heard with them, and a value
// above them that no calculation wrote (a material's constant) is not.
QString resultsOf(QWidget* window, const Boxes& boxes) {
    QStringList results;
    bool reached = false;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        reached = reached || wasWritten(box, boxes);
        if (reached && box->window() == window && box->isReadOnly() && box->isVisible() && !box->text().isEmpty())
            results.append(heard(box));
    }
    return results.join(QStringLiteral(", "));
}

void sayPending() {
    // Qt moves the focus onto a choice chosen with the arrow keys, where it
    // is heard; a choice whose handler moved the focus elsewhere is said.
    if (chosen && chosen->isChecked() && chosen->isVisible() && QApplication::focusWidget() != chosen)
        announce::say(chosen->window(), chosen->text().trimmed() + QStringLiteral(" selected"));
    chosen = nullptr;
    std::vector<QWidget*> windows;
    for (const QPointer<const QLineEdit>& box : written)
        if (box && std::find(windows.begin(), windows.end(), box->window()) == windows.end())
            windows.push_back(box->window());
    for (QWidget* window : windows) {
        Boxes& last = lastWrittenIn(window);
        last.clear();
        std::copy_if(written.begin(), written.end(), std::back_inserter(last),
                     [window](const auto& box) { return box && box->window() == window; });
        announce::say(window, resultsOf(window, last));
    }
    written.clear();
}

// Once the event that changed them has been handled, with every handler it
// raised: the first plate's result raises the second's.
void sayLater() {
    static bool waiting = false;
    if (std::exchange(waiting, true))
        return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            waiting = false;
            sayPending();
        },
        Qt::QueuedConnection);
}

}  // namespace

void resultWritten(const QLineEdit* box) {
    if (!announce::heard() || wasWritten(box))
        return;
    written.emplace_back(box);
    sayLater();
}

void sayResultsAgain(QWidget* window) {
    if (announce::heard())
        announce::say(window, resultsOf(window, lastWrittenIn(window)));
}

void selected(const QRadioButton* button) {
    if (!announce::heard() || !button->isChecked())
        return;
    chosen = button;
    sayLater();
}

QString heard(const QLineEdit* box) {
    const QString caption = rows::captionOf(box);
    const QString value = result_view::valueOf(box);
    return caption.isEmpty() ? value : caption + u' ' + value;
}

void handlerFailed() {
    chosen = nullptr;
    written.clear();
}

}  // namespace spoken
