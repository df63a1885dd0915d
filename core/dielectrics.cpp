#include "core/dielectrics.h"

#include <cerrno>
#include <cstdint>

#include "core/blanks.h"
#include "core/failure.h"
#include "core/numbers.h"
#include "core/regular_file.h"
#include "core/subscripts.h"

namespace ferrovane {

namespace {

constexpr std::size_t nameWidth = 35;
constexpr std::size_t codeStart = 35;
constexpr std::size_t codeWidth = 2;
constexpr std::size_t constantStart = 38;
constexpr std::size_t constantWidth = 8;
// Nothing beyond the constant is read, so a line is kept only this far and
// a line of any length costs no more memory than a short one.
constexpr std::size_t usedWidth = constantStart + constantWidth;
constexpr char ctrlZ = 26;
// A material takes a line of 47 or 48 bytes: 1 MiB holds some 22,000 of
// them, 500 times the shipped list and far more than a list can offer to
// pick from. A larger file is no list of materials and is refused before it is
// read, so that it neither holds up the start nor fills the memory.
constexpr std::uint64_t kMaxFileMebibytes = 1;
constexpr int hundredThousandths = 100000;

// A line shorter than a field gives the field's bytes that exist, maybe none.
std::string_view field(std::string_view line, std::size_t start, std::size_t width) {
    if (line.size() <= start)
        return {};
    return line.substr(start, width);
}

void addRecord(TDielectrics& dielectrics, std::string_view line) {
    // The entry goes in before its constant is read: when the constant
    // fails, the entry stays with its name and code and a Kappa of 0.
    TDielectric& entry = dielectrics.emplace_back();
    entry.Name = withSubscriptDigits(trimBlanks(field(line, 0, nameWidth)));
    entry.Category = std::string(field(line, codeStart, codeWidth));
    std::string constant(field(line, constantStart, constantWidth));
    if (auto point = constant.find('.'); point != std::string::npos)
        constant.erase(point, 1);
    entry.Kappa = static_cast<double>(readWhole(constant)) / hundredThousandths;
}

// The number of bytes of the UTF-8 character that ends text: a lead byte
// with the continuation bytes after it, as many as it announces or fewer
// when the text ends early (a decoder shows such a cut sequence as one
// replacement character). Any other byte is a character of its own.
std::size_t lastCharacterSize(std::string_view text) {
    for (std::size_t length = 1; length <= 4 && length <= text.size(); ++length) {
        auto c = static_cast<unsigned char>(text[text.size() - length]);
        if ((c & 0xC0) == 0x80)
            continue;
        std::size_t announced = c < 0x80             ? 1
                                : (c & 0xE0) == 0xC0 ? 2
                                : (c & 0xF0) == 0xE0 ? 3
                                : (c & 0xF8) == 0xF0 ? 4
                                                     : 0;
        return announced >= length ? length : 1;
    }
    return 1;
}

}  // namespace

void readDielectricRecords(TDielectrics& Dielectrics, const ByteReader& read) {
    Dielectrics.clear();
    std::string line;
    bool lineEmpty = true;
    auto endLine = [&] {
        if (!lineEmpty)
            addRecord(Dielectrics, line);
        line.clear();
        lineEmpty = true;
    };

    std::string buffer(1 << 16, '\0');
    while (std::size_t count = read(buffer.data(), buffer.size())) {
        for (char c : std::string_view(buffer.data(), count)) {
            if (c == ctrlZ) {
                endLine();
                return;
            }
            // CR LF ends a line and then an empty one, which is skipped like
            // any other, so the three kinds of line end need no telling apart.
            if (c == '\r' || c == '\n') {
                endLine();
                continue;
            }
            lineEmpty = false;
            if (line.size() < usedWidth)
                line += c;
        }
    }
    endLine();
}

void ReadDielectrics(TDielectrics& Dielectrics, const std::string& fileName) {
    Dielectrics.clear();
    RegularFile file(fileName,
                     [](int code) { return code == ENOENT || code == 0 ? "File not found" : systemText(code); },
                     {kMaxFileMebibytes, "a materials file"});
    readDielectricRecords(Dielectrics, [&file](char* buffer, std::size_t size) { return file.read(buffer, size); });
}

std::string dielectricListItem(std::string_view name, std::string_view category) {
    auto open = name.find('(');
    if (category == "PF") {
        if (open == std::string_view::npos)
            return std::string(name);
        std::string_view rest = name.substr(open + 1);
        if (!rest.empty())
            rest.remove_suffix(lastCharacterSize(rest));
        return std::string(rest);
    }
    if (category == "EL")
        return std::string(name.substr(0, open));
    return std::string(name);
}

DielectricList listDielectrics(const TDielectrics& Dielectrics, std::string_view code) {
    DielectricList list;
    for (const TDielectric& dielectric : Dielectrics) {
        if (dielectric.Category != code)
            continue;
        if (!list.firstKappa)
            list.firstKappa = dielectric.Kappa;
        list.items.push_back(dielectricListItem(dielectric.Name, code));
    }
    return list;
}

double pickedKappa(const TDielectrics& Dielectrics, std::string_view item, double current) {
    if (item.empty())
        return current;
    for (const TDielectric& dielectric : Dielectrics) {
        if (dielectric.Name.find(item) != std::string::npos)
            current = dielectric.Kappa;
    }
    return current;
}

}  // namespace ferrovane
