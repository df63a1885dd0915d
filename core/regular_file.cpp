#include "core/regular_file.h"

#include "core/failure.h"
#include "core/quote.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ferrovane {

RegularFile::RegularFile(const std::string& name, const OpenFailure& openFailure, SizeLimit limit)
    : maxSize_(limit.mebibytes << 20),
      tooLarge_(quote(name) + " is too large for " + limit.kind + " (more than " + std::to_string(limit.mebibytes) +
                " MiB)") {
    // O_NONBLOCK makes a named pipe without writer open at once; on a
    // regular file it changes nothing.
    descriptor_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0)
        throw Failure(openFailure(errno));
    struct stat status{};
    if (::fstat(descriptor_, &status) != 0) {
        const int code = errno;
        ::close(descriptor_);
        throw Failure(systemText(code));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor_);
        throw Failure(quote(name) + " is not a regular file");
    }
    size_ = static_cast<std::uint64_t>(status.st_size);
    if (size_ > maxSize_) {
        ::close(descriptor_);
        throw Failure(tooLarge_);
    }
}

RegularFile::~RegularFile() {
    ::close(descriptor_);
}

std::size_t RegularFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer, size);
        if (count >= 0) {
            read_ += static_cast<std::uint64_t>(count);
            if (read_ > maxSize_)
                throw Failure(tooLarge_);
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR)
            throw Failure(systemText(errno));
    }
}

std::string systemText(int code) {
    return std::system_category().message(code);
}

}  // namespace ferrovane
