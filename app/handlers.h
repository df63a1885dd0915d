#pragma once

#include <utility>

// Every handler of the program runs through runHandler, the only place that
// catches: a failure ends the handler where it happened, whatever it changed
// so far stays, and the unexpected-error box reports it. No exception ever
// crosses a Qt signal or event.
namespace handlers {

void reportFailure() noexcept;

template <class Handler>
void runHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportFailure();
    }
}

// Adapts a handler for connect(): the signal's arguments are dropped, since
// handlers read the state of their controls themselves.
template <class Handler>
auto handler(Handler handler) {
    return [handler = std::move(handler)](auto&&...) { runHandler(handler); };
}

}  // namespace handlers
