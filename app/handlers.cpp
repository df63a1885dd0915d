#include "app/handlers.h"

#include "app/messages.h"
#include "app/spoken.h"
#include "app/texts.h"
#include "core/failure.h"

#include <exception>

namespace handlers {

void reportFailure() noexcept {
    // What the handler changed before it failed is not said: the box is all
    // the user hears.
    spoken::handlerFailed();
    try {
        throw;
    } catch (const ferrovane::Failure& failure) {
        messages::unexpectedError(texts::fromCore(failure.message()));
    } catch (const std::exception& failure) {
        messages::unexpectedError(texts::fromCore(failure.what()));
    } catch (...) {
        messages::unexpectedError(QStringLiteral("Unknown failure"));
    }
}

}  // namespace handlers
