#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace ferrovane {

// The most a file of the program may hold, in whole MiB, and what it is
// for ("a picture"), as a message refusing a larger one says.
struct SizeLimit {
    std::uint64_t mebibytes;
    const char* kind;
};

// A file named by the program (a picture, the materials file), by its name
// in UTF-8 on every system, opened for reading only when it is a regular
// file once links are followed. It is
// opened without waiting, so that a named pipe or a device is refused at once
// instead of blocking the program on open or read, and the check is made on
// the file that was opened, so nothing can take its place in between. A file
// beyond its limit is refused before anything is read from it, or as soon as
// reading passes the limit: a file may grow, or be a file of the system that
// says it is empty and gives without end.
class RegularFile {
public:
    // The message for a name that cannot be opened, from errno's code.
    using OpenFailure = std::function<std::string(int code)>;

    // Throws Failure with openFailure's message when the name cannot be
    // opened, with "\"NAME\" is not a regular file" for a folder, a pipe, a
    // device or a socket, and with "\"NAME\" is too large for KIND (more
    // than N MiB)" for a file beyond the limit.
    RegularFile(const std::string& name, const OpenFailure& openFailure, SizeLimit limit);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // The file's size when it was opened, within the limit.
    std::uint64_t size() const { return size_; }

    // Fills up to size bytes of buffer and returns how many; 0 at the end of
    // the file. Throws Failure with the system's text when a read fails, and
    // the message for a file too large once more than the limit was read.
    std::size_t read(char* buffer, std::size_t size);

private:
    int descriptor_;
    std::uint64_t size_ = 0;
    std::uint64_t maxSize_;
    std::uint64_t read_ = 0;
    std::string tooLarge_;
};

// The C library's text for an errno code, in UTF-8.
std::string systemText(int code);

}  // namespace ferrovane
