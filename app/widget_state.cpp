#include "app/widget_state.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <unordered_map>

WidgetState& stateOf(const QWidget* widget) {
    static std::unordered_map<const QObject*, std::unique_ptr<WidgetState>> states;
    std::unique_ptr<WidgetState>& state = states[widget];
    if (!state) {
        state = std::make_unique<WidgetState>();
        // The widget itself is the context: its destroyed() is still
        // delivered, before its connections go.
        QObject::connect(widget, &QObject::destroyed, widget, [widget] { states.erase(widget); });
    }
    return *state;
}
