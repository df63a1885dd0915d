#pragma once

#include <functional>
#include <span>

class QObject;
class QRadioButton;

// A window's radio group: its buttons, which share a parent and so exclude
// one another, each with its change handler. A change of selection raises
// the handler of the button deselected and of the button selected; each
// handler looks at its own button first and acts only when it is selected.
namespace selection {

struct Choice {
    QRadioButton* button;
    std::function<void()> change;
};

// A user's click: each button's toggled signal runs its handler through the
// handler adapter, the deselected button's first, as Qt reports them.
void connectGroup(QObject* context, std::span<const Choice> group);

// Selects button from code inside the running handler. The group's signals
// are blocked while the selection moves, then the two change handlers run
// directly, in the order a click raises them, so that a failure in them
// ends the caller as well. Selecting the selected button raises nothing.
void select(QRadioButton* button, std::span<const Choice> group);

}  // namespace selection
