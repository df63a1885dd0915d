#include "core/regular_file.h"

#include "core/failure.h"
#include "core/quote.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <system_error>

namespace ferrovane {
namespace {

#ifdef _WIN32
using Status = struct _stat64;
int statusOf(int descriptor, Status& status) {
    return ::_fstat64(descriptor, &status);
}
bool isRegular(const Status& status) {
    return (status.st_mode & _S_IFMT) == _S_IFREG;
}
long long readSome(int descriptor, char* buffer, std::size_t size) {
    return ::_read(descriptor, buffer, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}
void closeFile(int descriptor) {
    ::_close(descriptor);
}

// Text from one code page to another, through UTF-16.
std::wstring widened(const std::string& text, UINT codePage) {
    const int size = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    std::wstring wide(static_cast<std::size_t>(::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0)),
                      L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}
std::string narrowed(const std::wstring& wide, UINT codePage) {
    const int size = static_cast<int>(wide.size());
    std::string text(
        static_cast<std::size_t>(::WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    ::WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

// Windows names files in UTF-16, and the program's names are UTF-8, so the
// file is opened by the wide call. It is opened in binary mode, which the C
// runtime's default text mode is not: that would turn "\r\n" into "\n" and
// end a picture at its first byte 26. Windows has no named pipe in the file
// system, and a device opens at once. A folder cannot be opened as a file
// at all; it is refused for what it is, as everywhere.
int openForReading(const std::string& name, const std::string& notRegular) {
    const std::wstring wideName = widened(name, CP_UTF8);
    const int descriptor = ::_wopen(wideName.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor < 0 && errno == EACCES) {
        const DWORD attributes = ::GetFileAttributesW(wideName.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            throw Failure(notRegular);
    }
    return descriptor;
}
#else
using Status = struct stat;
int statusOf(int descriptor, Status& status) {
    return ::fstat(descriptor, &status);
}
bool isRegular(const Status& status) {
    return S_ISREG(status.st_mode);
}
long long readSome(int descriptor, char* buffer, std::size_t size) {
    return ::read(descriptor, buffer, size);
}
void closeFile(int descriptor) {
    ::close(descriptor);
}

// O_NONBLOCK makes a named pipe without writer open at once; on a regular
// file it changes nothing.
int openForReading(const std::string& name, const std::string&) {
    return ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
#endif

}  // namespace

RegularFile::RegularFile(const std::string& name, const OpenFailure& openFailure, SizeLimit limit)
    : maxSize_(limit.mebibytes << 20),
      tooLarge_(quote(name) + " is too large for " + limit.kind + " (more than " + std::to_string(limit.mebibytes) +
                " MiB)") {
    const std::string notRegular = quote(name) + " is not a regular file";
    descriptor_ = openForReading(name, notRegular);
    if (descriptor_ < 0)
        throw Failure(openFailure(errno));
    Status status{};
    if (statusOf(descriptor_, status) != 0) {
        const int code = errno;
        closeFile(descriptor_);
        throw Failure(systemText(code));
    }
    if (!isRegular(status)) {
        closeFile(descriptor_);
        throw Failure(notRegular);
    }
    size_ = static_cast<std::uint64_t>(status.st_size);
    if (size_ > maxSize_) {
        closeFile(descriptor_);
        throw Failure(tooLarge_);
    }
}

RegularFile::~RegularFile() {
    closeFile(descriptor_);
}

std::size_t RegularFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const long long count = readSome(descriptor_, buffer, size);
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

// errno's codes are the generic category's on every system; the system
// category is Win32's own codes on Windows. The C runtime of Windows writes
// its texts in the ANSI code page, which the program's manifest makes
// UTF-8, but a program without that manifest (or an older Windows) may have
// another: they are made UTF-8 from whichever it is.
std::string systemText(int code) {
#ifdef _WIN32
    return narrowed(widened(std::generic_category().message(code), CP_ACP), CP_UTF8);
#else
    return std::generic_category().message(code);
#endif
}

}  // namespace ferrovane
