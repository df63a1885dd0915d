#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace ferrovane {

// A file named by the program (a picture, the materials file), opened for
// reading only when it is a regular file once links are followed. It is
// opened without waiting, so that a named pipe or a device is refused at once
// instead of blocking the program on open or read, and the check is made on
// the file that was opened, so nothing can take its place in between.
class RegularFile {
public:
    // The message for a name that cannot be opened, from errno's code.
    using OpenFailure = std::function<std::string(int code)>;

    // Throws Failure with openFailure's message when the name cannot be
    // opened, and with "\"NAME\" is not a regular file" for a folder, a pipe,
    // a device or a socket.
    RegularFile(const std::string& name, const OpenFailure& openFailure);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // The file's size when it was opened.
    std::uint64_t size() const { return size_; }

    // Fills up to size bytes of buffer and returns how many; 0 at the end of
    // the file. Throws Failure with the system's text when a read fails.
    std::size_t read(char* buffer, std::size_t size);

private:
    int descriptor_;
    std::uint64_t size_ = 0;
};

// The system's text for an errno code.
std::string systemText(int code);

}  // namespace ferrovane
