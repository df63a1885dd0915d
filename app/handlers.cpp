#include "app/handlers.h"

#include "app/messages.h"
#include "core/failure.h"

#include <exception>

namespace handlers {

void reportFailure() noexcept {
    try {
        throw;
    } catch (const ferrovane::Failure& failure) {
        const std::string& message = failure.message();
        messages::unexpectedError(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    } catch (const std::exception& failure) {
        messages::unexpectedError(QString::fromUtf8(failure.what()));
    } catch (...) {
        messages::unexpectedError(QStringLiteral("Unknown failure"));
    }
}

}  // namespace handlers
