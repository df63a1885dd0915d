// The materials reader over any bytes. Input: the bytes of a materials file.
//
// The reader gives a list, or fails with the whole number message of the
// first constant that does not read, or with the source's own message when
// the source fails. The result is the same whether the bytes come in one
// piece, byte by byte, in odd chunks or from a file, and it follows the
// file's lines: one entry for each non-empty line before any Ctrl-Z, with
// the line's two code bytes and its constant in whole hundred-thousandths,
// up to and including the line whose constant fails.

#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dielectrics.h"
#include "core/failure.h"
#include "fuzz_support.h"

namespace {

using ferrovane::TDielectric;
using ferrovane::TDielectrics;

constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();
const std::string sourceFailure = "Input/output error";

struct Outcome {
    TDielectrics entries;
    std::optional<std::string> failure;
};

bool sameEntry(const TDielectric& a, const TDielectric& b) {
    return a.Name == b.Name && a.Category == b.Category &&
           std::bit_cast<std::uint64_t>(a.Kappa) == std::bit_cast<std::uint64_t>(b.Kappa);
}

bool startsWith(const TDielectrics& entries, const TDielectrics& prefix) {
    return prefix.size() <= entries.size() && std::equal(prefix.begin(), prefix.end(), entries.begin(), sameEntry);
}

bool operator==(const Outcome& a, const Outcome& b) {
    return a.failure == b.failure && a.entries.size() == b.entries.size() && startsWith(a.entries, b.entries);
}

std::string describe(const Outcome& outcome) {
    std::string out = std::to_string(outcome.entries.size()) + " entries";
    if (!outcome.entries.empty()) {
        const TDielectric& last = outcome.entries.back();
        out += ", the last " + fuzz::shown(last.Name) + " " + fuzz::shown(last.Category) + " " +
               std::to_string(last.Kappa);
    }
    return out + (outcome.failure ? ", failing with " + fuzz::shown(*outcome.failure) : ", no failure");
}

// Hands out bytes at most chunk at a time and fails once failAt bytes are out.
ferrovane::ByteReader source(std::string_view bytes, std::size_t chunk, std::size_t failAt = unlimited) {
    return [bytes, chunk, failAt, position = std::size_t{0}](char* buffer, std::size_t size) mutable {
        if (position >= failAt)
            throw ferrovane::Failure(sourceFailure);
        std::size_t count = std::min({bytes.size() - position, chunk, size, failAt - position});
        std::memcpy(buffer, bytes.data() + position, count);
        position += count;
        return count;
    };
}

template <typename Read>
Outcome outcomeOf(Read read) {
    // A list that is not emptied first shows up as an entry too many.
    Outcome outcome{{{"stale", "XX", 1}}, std::nullopt};
    try {
        read(outcome.entries);
    } catch (const ferrovane::Failure& failure) {
        outcome.failure = failure.what();
    }
    return outcome;
}

Outcome readFrom(const ferrovane::ByteReader& reader) {
    return outcomeOf([&](TDielectrics& entries) { ferrovane::readDielectricRecords(entries, reader); });
}

// The bytes as a file, in memory so that fuzzing writes nothing to disk.
Outcome readAsFile(std::string_view bytes) {
    static const int file = memfd_create("dielectrics.txt", 0);
    if (file < 0 || ftruncate(file, 0) != 0)
        fuzz::violated(std::string("no in-memory file: ") + std::strerror(errno));
    for (std::size_t written = 0; written < bytes.size();) {
        ssize_t count = pwrite(file, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        if (count <= 0)
            fuzz::violated(std::string("no in-memory file: ") + std::strerror(errno));
        written += static_cast<std::size_t>(count);
    }
    std::string name = "/proc/self/fd/" + std::to_string(file);
    return outcomeOf([&](TDielectrics& entries) { ferrovane::ReadDielectrics(entries, name); });
}

// The non-empty lines before any Ctrl-Z, split at every CR and LF.
std::vector<std::string_view> linesOf(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        if (end > start)
            lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string_view columns(std::string_view line, std::size_t first, std::size_t width) {
    return line.size() > first ? line.substr(first, width) : std::string_view();
}

// The constant's columns with their first point taken out.
std::string constantField(std::string_view line) {
    std::string field(columns(line, 38, 8));
    if (auto point = field.find('.'); point != std::string::npos)
        field.erase(point, 1);
    return field;
}

void checkEntry(const TDielectric& entry, std::string_view line, bool failed, const std::string& where) {
    if (entry.Category != columns(line, 35, 2))
        fuzz::violated(where + ": the code is not that of line " + fuzz::shown(line));
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    const std::string& name = entry.Name;
    if (!name.empty() && (blank(name.front()) || blank(name.back())))
        fuzz::violated(where + ": the name is not trimmed");
    if (name.find_first_of("0123456789") != std::string::npos)
        fuzz::violated(where + ": the name keeps a digit that should be a subscript");
    if (failed) {
        if (entry.Kappa != 0)
            fuzz::violated(where + ": the entry of the failing line has a constant");
        return;
    }
    if (entry.Category.size() != 2)
        fuzz::violated(where + ": the code is not two bytes");
    const std::string field = constantField(line);
    errno = 0;
    char* end = nullptr;
    long expected = strtol_l(field.c_str(), &end, 10, fuzz::cLocale());
    const double hundredThousandths = entry.Kappa * 100000;
    if (!std::isfinite(entry.Kappa) || std::fabs(hundredThousandths) > 2147483648.0)
        fuzz::violated(where + ": the constant is out of range");
    const long whole = std::lround(hundredThousandths);
    if (static_cast<double>(whole) / 100000 != entry.Kappa)
        fuzz::violated(where + ": the constant is not a whole number of hundred-thousandths");
    if (whole != expected)
        fuzz::violated(where + ": the constant is not the field " + fuzz::shown(field));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome whole = readFrom(source(bytes, unlimited));

    const struct {
        const char* name;
        Outcome outcome;
    } others[] = {
        {"byte by byte", readFrom(source(bytes, 1))},
        {"in chunks of 37 bytes", readFrom(source(bytes, 37))},
        {"from a file", readAsFile(bytes)},
    };
    for (const auto& other : others) {
        if (!(other.outcome == whole))
            fuzz::violated(std::string("read ") + other.name + ": " + describe(other.outcome) +
                           "; read whole: " + describe(whole));
    }

    const std::vector<std::string_view> lines = linesOf(bytes);
    const std::size_t count = whole.entries.size();
    const bool failed = whole.failure.has_value();
    if (failed ? count == 0 || count > lines.size() : count != lines.size())
        fuzz::violated(describe(whole) + " from " + std::to_string(lines.size()) + " lines");
    for (std::size_t i = 0; i < count; ++i)
        checkEntry(whole.entries[i], lines[i], failed && i + 1 == count, "entry " + std::to_string(i + 1));
    if (failed) {
        const std::string field = constantField(lines[count - 1]);
        if (!fuzz::quotes(*whole.failure, field, " is an invalid integer"))
            fuzz::violated(describe(whole) + ", not the message for the field " + fuzz::shown(field));
    }

    // A source failing halfway keeps the entries of the lines already ended,
    // unless the reading stopped before it got there.
    const Outcome cut = readFrom(source(bytes, unlimited, size / 2));
    if (cut.failure == sourceFailure ? !startsWith(whole.entries, cut.entries) : !(cut == whole))
        fuzz::violated("source failing after " + std::to_string(size / 2) + " bytes: " + describe(cut) +
                       "; read whole: " + describe(whole));
    return 0;
}
