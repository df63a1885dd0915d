#pragma once

#include <stdexcept>
#include <string>

namespace ferrovane {

// A failure that no handler checks for: a number that cannot be read, a
// picture or materials file that cannot be opened or decoded. It ends the
// running handler and is reported by the unexpected-error box, with what()
// as the message.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ferrovane
