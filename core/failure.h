#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace ferrovane {

// A failure that no handler checks for: a number that cannot be read, a
// picture or materials file that cannot be opened or decoded. It ends the
// running handler and is reported by the unexpected-error box with
// message(), the whole text, which may quote any bytes, NUL included (what()
// ends at the first NUL).
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}

    const std::string& message() const noexcept { return *message_; }

private:
    // Shared, so that copying the failure as it is thrown cannot fail.
    std::shared_ptr<const std::string> message_;
};

}  // namespace ferrovane
