#include "app/handlers.h"

#include "app/messages.h"

#include <exception>

namespace handlers {

void reportFailure() noexcept {
    try {
        throw;
    } catch (const std::exception& failure) {
        messages::unexpectedError(QString::fromUtf8(failure.what()));
    } catch (...) {
        messages::unexpectedError(QStringLiteral("Unknown failure"));
    }
}

}  // namespace handlers
