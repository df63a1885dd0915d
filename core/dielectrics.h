#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrovane {

// One material of the materials file. Name and Category hold the file's
// bytes (UTF-8 when the file is), so a file in another encoding still loads
// and is matched byte for byte.
struct TDielectric {
    std::string Name;
    std::string Category;
    double Kappa = 0;
};

// The materials in the order of their lines, duplicates and all.
using TDielectrics = std::vector<TDielectric>;

// Fills Dielectrics from the materials file, by default "dielectrics.txt"
// in the working directory. Each line of fixed byte columns is one material:
// name in 1-35 (trimmed of bytes up to 32, digits made subscripts), category
// code in 36-37 taken exactly, constant in 39-46 read as hundred-thousandths
// once its first point is removed. Lines end in CR LF, LF or CR, empty ones
// are skipped, a Ctrl-Z ends the file.
//
// Throws Failure with "File not found", the C library's text for any other
// failure to open or read, "\"<fileName>\" is not a regular file" at once
// for a folder, a pipe or a device, "\"<fileName>\" is too large for a
// materials file (more than 1 MiB)" before reading a larger file, or once
// more was read from one that grew, or "\"<field>\" is an invalid integer"
// for a constant that does not read. Dielectrics is emptied first and then grows
// line by line, so it keeps what was read before a failure, including the
// failing line's entry with its name, its code and a Kappa of 0.
void ReadDielectrics(TDielectrics& Dielectrics, const std::string& fileName = "dielectrics.txt");

// Fills up to size bytes of buffer and returns how many; 0 at the end of
// the data. Throws Failure when the data cannot be read.
using ByteReader = std::function<std::size_t(char* buffer, std::size_t size)>;

// ReadDielectrics on any source of bytes. Reading stops at a Ctrl-Z and at
// the first constant that fails; nothing after either becomes an entry.
void readDielectricRecords(TDielectrics& Dielectrics, const ByteReader& read);

// The item the material list shows for a material of the category code.
// "PF" shows what follows the first "(" without the name's last character,
// the abbreviation of "Polypropylene (PP)"; a name without "(" shows whole.
// "EL" shows what stands before the first "(", "Tantalum " for
// "Tantalum (Ta₂O₅)". Other codes show the whole name. Characters are UTF-8
// code points, and broken sequences count as characters too, so the item is
// always a run of the name's own bytes and picking it finds its material.
std::string dielectricListItem(std::string_view name, std::string_view category);

// The list of one category: the items in file order and the constant of its
// first material, none when the category has no material.
struct DielectricList {
    std::vector<std::string> items;
    std::optional<double> firstKappa;
};

// Materials whose Category equals code byte for byte.
DielectricList listDielectrics(const TDielectrics& Dielectrics, std::string_view code);

// The constant that picking item gives: that of the last material, of any
// category, whose Name holds item as an exact byte substring; current when
// none does. An empty item is in no name.
double pickedKappa(const TDielectrics& Dielectrics, std::string_view item, double current);

}  // namespace ferrovane
