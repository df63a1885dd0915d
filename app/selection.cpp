#include "app/selection.h"

#include "app/handlers.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include <vector>

namespace selection {

void connectGroup(QObject* context, std::span<const Choice> group) {
    for (const Choice& choice : group)
        QObject::connect(choice.button, &QRadioButton::toggled, context, handlers::handler(choice.change));
}

void select(QRadioButton* button, std::span<const Choice> group) {
    if (button->isChecked())
        return;
    const Choice* deselected = nullptr;
    const Choice* selected = nullptr;
    for (const Choice& choice : group) {
        if (choice.button->isChecked())
            deselected = &choice;
        if (choice.button == button)
            selected = &choice;
    }
    {
        std::vector<QSignalBlocker> blockers;
        blockers.reserve(group.size());
        for (const Choice& choice : group)
            blockers.emplace_back(choice.button);
        button->setChecked(true);
    }
    if (deselected)
        deselected->change();
    if (selected)
        selected->change();
}

}  // namespace selection
