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
#include <utility>
#include <vector>

namespace spoken {
namespace {

// The boxes results were written into, and the last choice selected, until
// they are said.
std::vector<QPointer<const QLineEdit>> written;
QPointer<const QRadioButton> chosen;

bool wasWritten(const QLineEdit* box) {
    return std::any_of(written.begin(), written.end(), [box](const auto& known) { return known == box; });
}

// Every result box the window shows with a value, in the design's order,
// from the first one written on: results written beside others (the second
// plate's charge, the mirror of the first) are heard with them, and a value
// above them that no calculation wrote (a material's constant) is not.
QString resultsOf(QWidget* window) {
    QStringList results;
    bool reached = false;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        reached = reached || wasWritten(box);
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
    for (QWidget* window : windows)
        announce::say(window, resultsOf(window));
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
