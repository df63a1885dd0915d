/*
 * Checks a reader of materials in fixed columns and the functions that work on its result. Bytes,
 * from memory or from a file, become entries of name, category code and constant; the entries of
 * one code become short list items; and a picked item is searched for in the names to get a
 * constant back. Most checks are tables of cases run by one test body each, and the parsing tables
 * run twice, once with the text in large reads and once byte by byte. File tests work in a scratch
 * folder of their own, and the last group holds the shipped materials file to the same rules.
 */
#include "core/dielectrics.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <regex>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "core/failure.h"
#include "core/regular_file.h"
#include "deadline.h"

namespace ferrovane {
namespace {

using namespace std::string_literals;

// One entry as the tests write it down; compares exactly, Kappa included,
// since a field of hundred-thousandths divides to the nearest double of the
// number it shows.
struct Entry {
    std::string name;
    std::string category;
    double kappa;

    friend bool operator==(const Entry&, const Entry&) = default;
    // PrintToString quotes the text and escapes unprintable bytes, so a stray NUL, tab or control
    // byte in a name shows up in a failure message.
    friend void PrintTo(const Entry& e, std::ostream* os) {
        *os << '{' << testing::PrintToString(e.name) << ", " << testing::PrintToString(e.category) << ", " << e.kappa
            << '}';
    }
};

// Turns the program's list into comparable entries, keeping its order and any duplicates, so one
// EXPECT_EQ checks count, order and all three fields together.
std::vector<Entry> entries(const TDielectrics& dielectrics) {
    std::vector<Entry> result;
    for (const TDielectric& d : dielectrics)
        result.push_back({d.Name, d.Category, d.Kappa});
    return result;
}

// The message of the Failure that run throws.
std::string failureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "(no failure)";
}

// A line in the file's columns: the name padded to 35 bytes, the code, a
// blank, then the constant field as given.
std::string record(std::string name, std::string_view code, std::string_view constant) {
    // The max keeps resize from cutting a longer name, which would then push the code and the
    // constant to the right. With a name of up to 35 bytes the code stands at offsets 35 and 36,
    // the blank at 37 and the constant from 38, so an 8 byte constant makes a line of 46 bytes.
    name.resize(std::max<std::size_t>(name.size(), 35), ' ');
    return name + std::string(code) + " " + std::string(constant);
}

// The case tables below are built from these constants while the program starts. Objects of one
// source file are initialised in the order they are defined, so these four must stay above the
// tables.
const std::string vacuum = record("Vacuum", "NM", " 1.00000");
const std::string water = record("Water", "NM", "80.00000");
const Entry vacuumEntry{"Vacuum", "NM", 1};
const Entry waterEntry{"Water", "NM", 80};

// The bytes of a file handed over in one read or in reads of one byte, so
// that a CR LF split between two reads is read like one that is not.
enum class Feed { Whole, ByteByByte };

// The reader holds a reference to bytes, so the string must outlive it; the callers pass strings
// that live in the case tables. How far it has read is kept inside the closure, which is why the
// lambda is mutable.
ByteReader feedOf(const std::string& bytes, Feed feed) {
    return [&bytes, feed, position = std::size_t{0}](char* buffer, std::size_t size) mutable {
        // At the end of the text the remainder is 0, so both feeds return 0, which stands for the
        // end of the file. Before that, ByteByByte hands over 1 byte whatever the size of the
        // buffer.
        std::size_t count = std::min(bytes.size() - position, feed == Feed::Whole ? size : std::size_t{1});
        std::copy_n(bytes.data() + position, count, buffer);
        position += count;
        return count;
    };
}

const char* feedName(Feed feed) {
    return feed == Feed::Whole ? "whole" : "byte_by_byte";
}

// Gives each test a folder of its own, named after the process and the running test, so that tests
// run side by side in several processes don't touch each other's files.
class ScratchFolder : public testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("dielectrics_test_" + std::to_string(::getpid()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a run that was broken off could bear the same name, and its files would
        // spoil tests that count on a missing or fresh file.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The name and the path returned are UTF-8, as the program's names are.
    std::string write(const std::string& bytes, const std::string& name = "dielectrics.txt") {
        // Going through u8string makes the path read the name as UTF-8. A plain std::string would
        // be taken in the system's own narrow encoding, which on Windows need not be UTF-8.
        std::filesystem::path path = folder_ / std::u8string(name.begin(), name.end());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned. Binary mode keeps CR, LF and Ctrl-Z as
        // the test wrote them.
        std::ofstream(path, std::ios::binary) << bytes;
        const std::u8string utf8 = path.u8string();
        return {utf8.begin(), utf8.end()};
    }

    std::filesystem::path folder_;
};

struct ReadCase {
    const char* name;
    std::string file;
    std::vector<Entry> expected;
};

// GoogleTest prints parameters with this function. The name alone is enough, and it keeps the case
// with a line of over a megabyte from being dumped into the output.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadDielectricsReads : public testing::TestWithParam<std::tuple<ReadCase, Feed>> {};

TEST_P(ReadDielectricsReads, GivesEntriesInFileOrder) {
    const auto& [c, feed] = GetParam();
    // The list starts with an entry that is in no case, so the comparison also shows that reading
    // replaces the old contents rather than adding to them.
    TDielectrics dielectrics{{"left over", "NM", 3}};
    readDielectricRecords(dielectrics, feedOf(c.file, feed));
    EXPECT_EQ(entries(dielectrics), c.expected);
}

// 1 << 20 is 1048576 bytes. They follow the constant on the same line, so the reader has to pass
// over them and still find the record on the next line.
const std::string megabyte(1 << 20, 'x');

// The constant is the field of 8 bytes at offset 38 with its point taken out, read as an integer
// and divided by 100000. "80.00000" gives 8000000 and so 80, but "2.25" gives 225 and so 0.00225,
// and ".1234567" gives 12.34567: the place of the point doesn't count. CR LF is one line end,
// while LF CR is an end and an empty line, and empty lines give no entry. Byte 0x1A ends the text
// wherever it stands. Literals are split after "\x01" because the F that follows would be read as
// part of the escape.
const ReadCase readCases[] = {
    {"example_record", vacuum + "\n", {vacuumEntry}},
    {"crlf_line_ends", vacuum + "\r\n" + water + "\r\n", {vacuumEntry, waterEntry}},
    {"lf_line_ends", vacuum + "\n" + water + "\n", {vacuumEntry, waterEntry}},
    {"cr_line_ends", vacuum + "\r" + water + "\r", {vacuumEntry, waterEntry}},
    {"mixed_line_ends",
     vacuum + "\r\n" + water + "\r" + vacuum + "\n" + water,
     {vacuumEntry, waterEntry, vacuumEntry, waterEntry}},
    {"last_line_without_end", vacuum + "\n" + water, {vacuumEntry, waterEntry}},
    {"empty_file", "", {}},
    {"only_empty_lines", "\r\n\n\r\r\n\n", {}},
    {"empty_lines_between_records", "\n\n" + vacuum + "\r\n\r\n\r" + water + "\n\n", {vacuumEntry, waterEntry}},
    {"cr_cr_lf_is_an_end_and_an_empty_line", vacuum + "\r\r\n" + water, {vacuumEntry, waterEntry}},
    {"lf_cr_is_an_end_and_an_empty_line", vacuum + "\n\r" + water, {vacuumEntry, waterEntry}},
    {"ctrl_z_ends_the_file", vacuum + "\n\x1a" + "not a record\n" + water, {vacuumEntry}},
    {"ctrl_z_ends_its_line", vacuum + "\x1a" + water, {vacuumEntry}},
    {"ctrl_z_first", "\x1a" + vacuum, {}},
    {"ctrl_z_between_cr_and_lf", vacuum + "\r\x1a\n" + water, {vacuumEntry}},
    {"ctrl_z_after_the_constant_ends_the_line", record("Air", "NM", " 1.00059\x1a"), {{"Air", "NM", 1.00059}}},
    {"duplicates_kept_in_order", water + "\n" + vacuum + "\n" + water + "\n", {waterEntry, vacuumEntry, waterEntry}},

    {"name_trimmed_of_blanks_tabs_and_control_bytes",
     record(" \t\x01"
            "Fused  quartz\x1f \t",
            "NM", " 3.78000"),
     {{"Fused  quartz", "NM", 3.78}}},
    {"name_keeps_del_and_utf8",
     record("\x7fGlas \xc2\xb5\x7f", "NM", " 5.60000"),
     {{"\x7fGlas \xc2\xb5\x7f", "NM", 5.6}}},
    {"name_keeps_inner_nul_and_drops_trailing_nul", record("Va\0cuum\0"s, "NM", " 1.00000"), {{"Va\0cuum"s, "NM", 1}}},
    {"name_digits_become_subscripts", record("Al2O3", "CE", " 9.80000"), {{"Al\u2082O\u2083", "CE", 9.8}}},
    {"all_ten_digits_become_subscripts",
     record("x0123456789", "CE", " 1.00000"),
     {{"x\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089", "CE", 1}}},
    {"name_of_exactly_35_bytes", std::string(35, 'n') + "CE  9.80000", {{std::string(35, 'n'), "CE", 9.8}}},
    {"blank_name", record("", "NM", " 1.00000"), {{"", "NM", 1}}},
    {"byte_order_mark_is_part_of_the_first_name",
     record("\xef\xbb\xbfVacuum", "NM", " 1.00000") + "\n" + water,
     {{"\xef\xbb\xbfVacuum", "NM", 1}, waterEntry}},

    {"lower_case_code_taken_as_it_stands", record("Air", "nm", " 1.00059"), {{"Air", "nm", 1.00059}}},
    {"code_shifted_by_one_column", std::string("Air") + std::string(33, ' ') + "NM 1.00059", {{"Air", " N", 1.00059}}},
    {"code_bytes_taken_exactly", record("Air", "\xc3\xa9", " 1.00059"), {{"Air", "\xc3\xa9", 1.00059}}},
    {"separator_column_ignored", std::string("Air") + std::string(32, ' ') + "NMX 1.00059", {{"Air", "NM", 1.00059}}},

    {"constant_80", record("Water", "NM", "80.00000"), {waterEntry}},
    {"constant_with_leading_blank", record("Silicon oil", "NM", " 2.50000"), {{"Silicon oil", "NM", 2.5}}},
    {"constant_of_fewer_than_five_decimals_at_line_end", record("Short", "NM", "2.25"), {{"Short", "NM", 0.00225}}},
    {"constant_without_point", record("Whole", "NM", "  250000"), {{"Whole", "NM", 2.5}}},
    {"constant_largest_without_point", record("Big", "NM", "99999999"), {{"Big", "NM", 999.99999}}},
    {"constant_largest_with_point", record("Big", "NM", "99.99999"), {{"Big", "NM", 99.99999}}},
    {"constant_point_first", record("Odd", "NM", ".1234567"), {{"Odd", "NM", 12.34567}}},
    {"constant_point_last", record("Odd", "NM", "1000000."), {{"Odd", "NM", 10}}},
    {"constant_leading_zeros", record("Tiny", "NM", "00000001"), {{"Tiny", "NM", 0.00001}}},
    {"constant_with_minus", record("Neg", "NM", "-1.00000"), {{"Neg", "NM", -1}}},
    {"constant_with_plus", record("Pos", "NM", "+1.00000"), {{"Pos", "NM", 1}}},
    {"constant_after_tab", record("Tab", "NM", "\t1.00000"), {{"Tab", "NM", 1}}},
    {"constant_of_zero", record("Zero", "NM", " 0.00000"), {{"Zero", "NM", 0}}},
    {"text_after_column_46_ignored", record("Air", "NM", " 1.00059 air, dry; 1.2.3 x"), {{"Air", "NM", 1.00059}}},
    {"megabyte_line_then_a_record", vacuum + megabyte + "\n" + water, {vacuumEntry, waterEntry}},
};

// Joins the case and the feed, as in "crlf_line_ends_byte_by_byte". GoogleTest needs these names
// to be unique and made of letters, digits and underscores, so a new case must keep to that.
std::string readCaseName(const testing::TestParamInfo<std::tuple<ReadCase, Feed>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + feedName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Table, ReadDielectricsReads,
                         testing::Combine(testing::ValuesIn(readCases), testing::Values(Feed::Whole, Feed::ByteByByte)),
                         readCaseName);

// Here kept is the whole list after the failure. It includes the bad line itself, whose name and
// code are already stored while its constant stays 0.
struct FailCase {
    const char* name;
    std::string file;
    std::string message;
    std::vector<Entry> kept;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadDielectricsFails : public testing::TestWithParam<std::tuple<FailCase, Feed>> {};

TEST_P(ReadDielectricsFails, KeepsTheEntriesReadBefore) {
    // Named, not bound: clang 14 cannot capture a structured binding.
    const FailCase& c = std::get<0>(GetParam());
    const Feed feed = std::get<1>(GetParam());
    TDielectrics dielectrics;
    // The lambda fills the list outside it, so what was stored before the throw can still be
    // looked at afterwards.
    EXPECT_EQ(failureOf([&] { readDielectricRecords(dielectrics, feedOf(c.file, feed)); }), c.message);
    EXPECT_EQ(entries(dielectrics), c.kept);
}

// Each bad line comes after a good one and before another that must never
// be read.
std::string between(const std::string& bad, const char* end = "\n") {
    return vacuum + end + bad + end + water + end;
}

// The message quotes the constant field after its first point is taken out: "1.000.00" becomes
// "1000.00", whose second point makes it invalid. Leading blanks are allowed in a number, but not
// blanks inside or after it. A shift of columns shows up here too: the three bytes of a byte order
// mark push the code to offset 38, so the field is "NM  1.00" and is reported as "NM  100". A line
// too short to reach the constant gives an empty field.
const FailCase failCases[] = {
    {"letter_in_constant",
     between(record("Paper", "NM", " 3.7000x")),
     "\" 37000x\" is an invalid integer",
     {vacuumEntry, {"Paper", "NM", 0}}},
    {"blank_after_the_number",
     between(record("Half", "NM", "2.500   ")),
     "\"2500   \" is an invalid integer",
     {vacuumEntry, {"Half", "NM", 0}}},
    {"second_point",
     between(record("Points", "NM", "1.000.00")),
     "\"1000.00\" is an invalid integer",
     {vacuumEntry, {"Points", "NM", 0}}},
    {"blank_inside_the_number",
     between(record("Gap", "NM", "1 .00000")),
     "\"1 00000\" is an invalid integer",
     {vacuumEntry, {"Gap", "NM", 0}}},
    {"sign_only",
     between(record("Sign", "NM", "       -")),
     "\"       -\" is an invalid integer",
     {vacuumEntry, {"Sign", "NM", 0}}},
    {"point_only",
     between(record("Point", "NM", "       .")),
     "\"       \" is an invalid integer",
     {vacuumEntry, {"Point", "NM", 0}}},
    {"name_only", between("Paper"), "\"\" is an invalid integer", {vacuumEntry, {"Paper", "", 0}}},
    {"one_byte_of_code",
     between(std::string("Air") + std::string(32, ' ') + "N"),
     "\"\" is an invalid integer",
     {vacuumEntry, {"Air", "N", 0}}},
    {"code_without_constant",
     between(record("Air", "NM", "")),
     "\"\" is an invalid integer",
     {vacuumEntry, {"Air", "NM", 0}}},
    {"short_line_of_blanks", between("   "), "\"\" is an invalid integer", {vacuumEntry, {"", "", 0}}},
    {"full_line_of_blanks",
     between(std::string(46, ' ')),
     "\"        \" is an invalid integer",
     {vacuumEntry, {"", "  ", 0}}},
    {"file_of_one_blank", " ", "\"\" is an invalid integer", {{"", "", 0}}},
    {"name_longer_than_35_bytes",
     between("Polyethylene terephthalate film (PET) PF  3.30000"),
     "\"PF  330\" is an invalid integer",
     {vacuumEntry, {"Polyethylene terephthalate film (PE", "T)", 0}}},
    {"byte_order_mark_shifts_the_first_line",
     "\xef\xbb\xbf" + vacuum + "\n" + water,
     "\"NM  100\" is an invalid integer",
     {{"\xef\xbb\xbfVacuum", "  ", 0}}},
    {"binary_bytes",
     between("\x89PNG\r\n\x1a\n"s + std::string(4, '\0')),
     "\"\" is an invalid integer",
     {vacuumEntry, {"\x89PNG", "", 0}}},
    {"after_cr_line_ends",
     between(record("Paper", "NM", "three"), "\r"),
     "\"three\" is an invalid integer",
     {vacuumEntry, {"Paper", "NM", 0}}},
};

std::string failCaseName(const testing::TestParamInfo<std::tuple<FailCase, Feed>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + feedName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Table, ReadDielectricsFails,
                         testing::Combine(testing::ValuesIn(failCases), testing::Values(Feed::Whole, Feed::ByteByByte)),
                         failCaseName);

// The first read delivers two complete lines and the beginning of a third, and the second read
// throws. "Paper" must not become an entry: an unfinished line counts as a record when the text
// ends, but not when reading fails.
TEST(ReadDielectricRecords, ReadFailureKeepsTheLinesReadBeforeIt) {
    const std::string before = vacuum + "\r\n" + water + "\r\n" + "Paper";
    bool delivered = false;
    TDielectrics dielectrics;
    auto failing = [&](char* buffer, std::size_t size) -> std::size_t {
        if (delivered)
            throw Failure("Input/output error");
        delivered = true;
        // The whole text has to fit into the first buffer, since the next call throws instead of
        // delivering a remainder.
        EXPECT_GE(size, before.size());
        std::copy(before.begin(), before.end(), buffer);
        return before.size();
    };
    EXPECT_EQ(failureOf([&] { readDielectricRecords(dielectrics, failing); }), "Input/output error");
    EXPECT_EQ(entries(dielectrics), (std::vector<Entry>{vacuumEntry, waterEntry}));
}

class ReadDielectricsFile : public ScratchFolder {};

TEST_F(ReadDielectricsFile, ReadsTheNamedFile) {
    TDielectrics dielectrics;
    ReadDielectrics(dielectrics, write(vacuum + "\r\n" + water + "\r\n", "materials.txt"));
    EXPECT_EQ(entries(dielectrics), (std::vector<Entry>{vacuumEntry, waterEntry}));
}

// A user's folder may bear a name beyond ASCII, and beyond the code page of
// Windows as well.
TEST_F(ReadDielectricsFile, ReadsAFileWhoseNameIsNotAscii) {
    TDielectrics dielectrics;
    ReadDielectrics(dielectrics, write(water + "\n", "Müller κ.txt"));
    EXPECT_EQ(entries(dielectrics), std::vector<Entry>{waterEntry});
}

TEST_F(ReadDielectricsFile, ReadsDielectricsTxtInTheWorkingDirectory) {
    write(water + "\n");
    // The destructor puts the working directory back even if the read throws. It runs when the
    // test body ends, before TearDown removes the folder, so the process isn't left standing in a
    // folder about to be deleted.
    struct WorkingDirectory {
        std::filesystem::path previous = std::filesystem::current_path();
        ~WorkingDirectory() { std::filesystem::current_path(previous); }
    } restore;
    // The old directory was stored when restore was created, so this change has to come after it.
    // The call below then names no file and falls back to dielectrics.txt in the current
    // directory.
    std::filesystem::current_path(folder_);
    TDielectrics dielectrics;
    ReadDielectrics(dielectrics);
    EXPECT_EQ(entries(dielectrics), std::vector<Entry>{waterEntry});
}

TEST_F(ReadDielectricsFile, MissingFileIsNotFoundAndLeavesTheListEmpty) {
    TDielectrics dielectrics{{"left over", "NM", 3}};
    // Nothing has been written to the fresh scratch folder, so the file can't exist. The old entry
    // must be gone all the same, which means the list is emptied even when no line is ever read.
    EXPECT_EQ(failureOf([&] { ReadDielectrics(dielectrics, (folder_ / "dielectrics.txt").string()); }),
              "File not found");
    EXPECT_TRUE(dielectrics.empty());
}

// Windows has no file that fails on reading short of failing hardware; the
// text itself is held to on every system by SystemText below.
#ifndef _WIN32
TEST_F(ReadDielectricsFile, ReadErrorGivesTheRunTimesText) {
    // The process's own memory is a regular file that fails on reading its
    // first page, which is never mapped.
    TDielectrics dielectrics{{"left over", "NM", 3}};
    EXPECT_EQ(failureOf([&] { ReadDielectrics(dielectrics, "/proc/self/mem"); }), std::generic_category().message(EIO));
    EXPECT_TRUE(dielectrics.empty());
}
#endif

// errno's codes are read as such, not as the codes of the system's own
// calls (which on Windows are another numbering: 13 is "The data is
// invalid." there).
TEST(SystemText, IsTheCLibrarysTextOfAnErrnoCode) {
    // The texts are written out rather than asked of the library, so a mix-up of the two
    // numberings can't hide by being wrong on both sides of the comparison.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {ENOENT, "No such file or directory"},
        {EACCES, "Permission denied"},
        {EIO, "Input/output error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(systemText(c.code), c.text) << c.code;
}

// Only a regular file is read, and anything else is refused at once,
// without waiting for a pipe's writer or reading a device without end.
TEST_F(ReadDielectricsFile, WhatIsNotARegularFileIsRefusedAtOnce) {
    const struct {
        const char* name;
        // Each function returns nothing, which ASSERT_EQ requires of the function it stands in. If
        // mkfifo fails, the ASSERT_EQ leaves only that lambda; the failure is recorded and the
        // loop goes on.
        std::function<void(const std::filesystem::path&)> make;
    } kinds[] = {
        {"folder", [](const auto& path) { std::filesystem::create_directory(path); }},
#ifndef _WIN32
        // Windows keeps its named pipes and devices out of the file system.
        {"named pipe", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"link to endless zeros", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
#endif
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Each kind gets a subfolder of its own, so the file name is dielectrics.txt every time
        // and only what stands behind it differs. The link leads to a device, so the check has to
        // look at the target and not at the link.
        const std::filesystem::path path = folder_ / kind.name / "dielectrics.txt";
        std::filesystem::create_directory(path.parent_path());
        kind.make(path);
        TDielectrics dielectrics{{"left over", "NM", 3}};
        // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a
        // missing check would hang rather than fail. The deadline has to be set up before the read
        // for that reason.
        Deadline deadline(10);
        EXPECT_EQ(failureOf([&] { ReadDielectrics(dielectrics, path.string()); }),
                  "\"" + path.string() + "\" is not a regular file");
        EXPECT_TRUE(dielectrics.empty());
    }
}

// A file far beyond any list of materials (the shipped one has 41 lines)
// is refused before it is read, or as soon as reading passes 1 MiB where
// its size says less, so that it neither holds the start up nor fills the
// memory.
TEST_F(ReadDielectricsFile, FileOfMoreThanAMebibyteIsRefusedAtOnce) {
    const std::string line = water + "\n";
    // A line takes 47 bytes with its LF, so 22310 of them fill 1048570 of the 1048576 bytes. The 6
    // bytes left are filled with LF, which are empty lines and add no entries.
    std::string mebibyte;
    while (mebibyte.size() + line.size() <= (1 << 20))
        mebibyte += line;
    // Counted before the resize below; afterwards the filling would be part of the size.
    const std::size_t materials = mebibyte.size() / line.size();
    mebibyte.resize(1 << 20, '\n');
    // Writes the start and then stretches the file to the wanted size. The added part reads as
    // zeros and, on file systems with sparse files, takes up hardly any disk space, so sizes of 1
    // and 10 GiB are cheap to make.
    const auto sparse = [&](const std::string& start, std::uintmax_t size, const std::string& name) {
        const std::string path = write(start, name);
        std::filesystem::resize_file(path, size);
        return path;
    };

    TDielectrics dielectrics;
    // Exactly 1 MiB is still accepted, and all its materials are read. Together with the "one byte
    // more" case this pins the limit to the byte.
    ReadDielectrics(dielectrics, write(mebibyte));
    EXPECT_EQ(dielectrics.size(), materials);

    const struct {
        const char* name;
        std::string path;
    } files[] = {
        {"one byte more", write(mebibyte + "\n", "one more.txt")},
        {"sparse file of 1 GiB", sparse("", std::uintmax_t{1} << 30, "1 GiB.txt")},
        {"materials, then a sparse end up to 10 GiB", sparse(mebibyte, std::uintmax_t{10} << 30, "10 GiB.txt")},
#ifndef _WIN32
        // Says it is empty, and gives without end.
        {"file of the system", "/proc/self/pagemap"},
#endif
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // Refilled for each file, since the round before has left the list empty and the check at
        // the end would otherwise prove nothing.
        dielectrics = {{"left over", "NM", 3}};
        const auto start = std::chrono::steady_clock::now();
        {
            Deadline deadline(10);
            EXPECT_EQ(failureOf([&] { ReadDielectrics(dielectrics, file.path); }),
                      "\"" + file.path + "\" is too large for a materials file (more than 1 MiB)");
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // The 10 GiB file begins with valid records, so an empty list shows that none of them was
        // kept from a file that is refused.
        EXPECT_TRUE(dielectrics.empty());
    }
}

TEST_F(ReadDielectricsFile, BadConstantKeepsTheEntriesReadBefore) {
    TDielectrics dielectrics;
    // Only a point is taken out of the field. The comma stays and makes the number invalid, so a
    // decimal comma is reported rather than read as some other value.
    EXPECT_EQ(failureOf([&] { ReadDielectrics(dielectrics, write(between(record("Paper", "NM", "3,70000")))); }),
              "\"3,70000\" is an invalid integer");
    EXPECT_EQ(entries(dielectrics), (std::vector<Entry>{vacuumEntry, {"Paper", "NM", 0}}));
}

struct ItemCase {
    const char* name;
    std::string material;
    std::string category;
    std::string expected;
};

void PrintTo(const ItemCase& c, std::ostream* os) {
    *os << c.name;
}

class DielectricListItem : public testing::TestWithParam<ItemCase> {};

// An item is later looked for inside the names to get its constant, so besides the expected text
// it must be an unbroken piece of the name. An empty item passes that second check, since find
// gives 0 for it.
TEST_P(DielectricListItem, IsAPartOfTheName) {
    const ItemCase& c = GetParam();
    std::string item = dielectricListItem(c.material, c.category);
    EXPECT_EQ(item, c.expected);
    EXPECT_NE(c.material.find(item), std::string::npos);
}

const ItemCase itemCases[] = {
    {"film_abbreviation", "Polypropylene (PP)", "PF", "PP"},
    {"film_text_after_the_bracket_loses_the_last_character", "Polyester (PET) film", "PF", "PET) fil"},
    {"film_first_bracket_counts", "Film ((PP))", "PF", "(PP)"},
    {"film_bracket_first", "(PTFE)", "PF", "PTFE"},
    {"film_without_bracket_shows_whole", "Mica paper", "PF", "Mica paper"},
    {"film_bracket_last", "Film (", "PF", ""},
    {"film_last_character_is_multibyte", "Polymer (PVF)\u2082", "PF", "PVF)"},
    {"film_last_character_is_four_bytes", "Film (A\U0001F600", "PF", "A"},
    {"film_multibyte_inside", "Poly(\u00b5-film)", "PF", "\u00b5-film"},
    {"film_multibyte_before_the_bracket", "\u00c5lfilm (PP)", "PF", "PP"},
    {"film_cut_sequence_at_the_end", "Film (AB\xe2\x82", "PF", "AB"},
    {"film_lone_lead_byte_at_the_end", "Film (AB\xc3", "PF", "AB"},
    {"film_lone_continuation_byte_at_the_end", "Film (AB\x82", "PF", "AB"},
    {"film_continuation_bytes_beyond_the_announced", "Film (A\xc3\xa9\xa9", "PF", "A\xc3\xa9"},
    {"electrolyte_metal_with_blank", "Tantalum (Ta\u2082O\u2085)", "EL", "Tantalum "},
    {"electrolyte_without_blank", "Niobium(Nb\u2082O\u2085)", "EL", "Niobium"},
    {"electrolyte_without_bracket_shows_whole", "Aluminium", "EL", "Aluminium"},
    {"electrolyte_bracket_first", "(Al\u2082O\u2083)", "EL", ""},
    {"electrolyte_multibyte_before_the_bracket", "\u00c5lu (x)", "EL", "\u00c5lu "},
    {"natural_shows_whole", "Paper (dry)", "NM", "Paper (dry)"},
    {"ceramic_shows_whole", "Aluminium oxide (Al\u2082O\u2083)", "CE", "Aluminium oxide (Al\u2082O\u2083)"},
    {"rules_only_for_the_exact_code", "Polypropylene (PP)", "pf", "Polypropylene (PP)"},
};

INSTANTIATE_TEST_SUITE_P(Table, DielectricListItem, testing::ValuesIn(itemCases),
                         [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

// Holds categories in mixed order, and the codes "nm" and " N" that resemble "NM" without being
// equal to it. A comparison that ignored case or blanks would add Air or Paper to the natural
// materials.
const TDielectrics mixed = {
    {"Vacuum", "NM", 1},
    {"Polypropylene (PP)", "PF", 2.2},
    {"Water", "NM", 80},
    {"Tantalum (Ta\u2082O\u2085)", "EL", 27},
    {"Air", "nm", 1.00059},
    {"Paper", " N", 3.7},
    {"Polyester (PET)", "PF", 3.3},
};

// The constant is optional: a category without materials has no first one, which must stay
// distinct from a constant of 0.
struct ListCase {
    const char* name;
    std::string code;
    std::vector<std::string> items;
    std::optional<double> firstKappa;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class ListDielectrics : public testing::TestWithParam<ListCase> {};

TEST_P(ListDielectrics, HoldsTheCategoryInFileOrder) {
    const ListCase& c = GetParam();
    DielectricList list = listDielectrics(mixed, c.code);
    EXPECT_EQ(list.items, c.items);
    EXPECT_EQ(list.firstKappa, c.firstKappa);
}

// The constant belongs to the first entry with the code, not to the first of the list: "PF" gives
// 2.2 although Vacuum stands before it.
const ListCase listCases[] = {
    {"natural", "NM", {"Vacuum", "Water"}, 1},
    {"film_abbreviations", "PF", {"PP", "PET"}, 2.2},
    {"electrolyte_metals", "EL", {"Tantalum "}, 27},
    {"category_without_material", "CE", {}, std::nullopt},
    {"code_matched_byte_for_byte", "nm", {"Air"}, 1.00059},
    {"empty_code_matches_no_material", "", {}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, ListDielectrics, testing::ValuesIn(listCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(ListDielectrics, EmptyListHasNoFirstMaterial) {
    DielectricList list = listDielectrics({}, "NM");
    EXPECT_TRUE(list.items.empty());
    EXPECT_FALSE(list.firstKappa);
}

// The order matters here, since the last name that holds the item decides. "Glass" is also part of
// the later "Lead Glass", and "PP" is also part of the later "(PPS)".
const TDielectrics searched = {
    {"Glass", "NM", 4.7},
    {"Water", "NM", 80},
    {"Polypropylene (PP)", "PF", 2.2},
    {"Lead Glass", "CE", 6.6},
    {"Polyphenylene sulfide (PPS)", "PF", 3.0},
    {"Bad\xc3", "NM", 9},
};

struct PickCase {
    const char* name;
    std::string item;
    double expected;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class PickedKappa : public testing::TestWithParam<PickCase> {};

// Passed in as the constant to return when nothing matches. No entry of the searched list has this
// value, so getting it back can only mean that no name was found.
constexpr double unchanged = 5.5;

TEST_P(PickedKappa, IsTheLastMaterialHoldingTheItem) {
    const PickCase& c = GetParam();
    EXPECT_EQ(pickedKappa(searched, c.item, unchanged), c.expected);
}

// "PP" occurs in "(PP)" with 2.2 and in "(PPS)" with 3.0, so the later 3.0 is expected. The empty
// item needs a rule of its own, because an ordinary string search finds it in every name. The last
// two cases show that bytes are compared: the replacement character is the three bytes EF BF BD
// and doesn't match a lone C3.
const PickCase pickCases[] = {
    {"own_material", "Water", 80},
    {"later_material_of_another_category_wins", "Glass", 6.6},
    {"later_longer_abbreviation_wins", "PP", 3.0},
    {"whole_name", "Lead Glass", 6.6},
    {"case_sensitive", "glass", unchanged},
    {"no_material", "Mica", unchanged},
    {"empty_item_is_in_no_name", "", unchanged},
    {"matched_as_bytes", "Bad\xc3", 9},
    {"replacement_character_is_not_the_byte", "Bad\ufffd", unchanged},
};

INSTANTIATE_TEST_SUITE_P(Table, PickedKappa, testing::ValuesIn(pickCases),
                         [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// The materials file the program ships with.
class ShippedDielectrics : public testing::Test {
protected:
    // Runs once before the tests of this group, which share the list and only read it. A test that
    // changed it would affect those after it.
    static void SetUpTestSuite() { ReadDielectrics(dielectrics, path); }

    // Gives a pointer into the shared list, or null if the name isn't there. It stays valid as
    // long as the list isn't changed.
    static const TDielectric* find(const std::string& name) {
        auto it =
            std::find_if(dielectrics.begin(), dielectrics.end(), [&](const TDielectric& d) { return d.Name == name; });
        return it == dielectrics.end() ? nullptr : &*it;
    }

    // The macro must be a string literal, since it is joined to the file name by placing the two
    // side by side.
    static inline const std::string path = FERROVANE_DATA_DIR "/dielectrics.txt";
    static inline TDielectrics dielectrics;
};

TEST_F(ShippedDielectrics, HasAtLeastEightMaterialsInEachCategoryAndNoOther) {
    for (const char* code : {"NM", "CE", "PF", "EL"})
        EXPECT_GE(listDielectrics(dielectrics, code).items.size(), 8u) << code;
    for (const TDielectric& d : dielectrics)
        EXPECT_TRUE(d.Category == "NM" || d.Category == "CE" || d.Category == "PF" || d.Category == "EL")
            << d.Name << " has code " << d.Category;
}

TEST_F(ShippedDielectrics, NaturalMaterialsBeginWithTheDesignedItems) {
    const std::vector<std::string> designed = {"Vacuum", "Air",         "Bakelite",    "Fused quartz", "Nylon",
                                               "Paper",  "Pyrex glass", "Silicon oil", "Water"};
    std::vector<std::string> items = listDielectrics(dielectrics, "NM").items;
    // Must come before the resize, which would fill a shorter list up with empty strings. Further
    // materials may follow the designed ones; only the beginning is fixed.
    ASSERT_GE(items.size(), designed.size());
    items.resize(designed.size());
    EXPECT_EQ(items, designed);
}

TEST_F(ShippedDielectrics, KnownConstants) {
    const std::vector<Entry> known = {
        {"Vacuum", "NM", 1},
        {"Air", "NM", 1.00059},
        {"Water", "NM", 80},
        {"Aluminium oxide (Al\u2082O\u2083)", "CE", 9.8},
        {"Polypropylene (PP)", "PF", 2.2},
        {"Polytetrafluoroethylene (PTFE)", "PF", 2.1},
        {"Tantalum (Ta\u2082O\u2085)", "EL", 27},
        {"Aluminium (Al\u2082O\u2083)", "EL", 9.6},
    };
    for (const Entry& e : known) {
        const TDielectric* d = find(e.name);
        // Ends the test if the name is missing, as the next line follows the pointer.
        ASSERT_NE(d, nullptr) << e.name;
        EXPECT_EQ((Entry{d->Name, d->Category, d->Kappa}), e);
    }
    EXPECT_EQ(listDielectrics(dielectrics, "NM").firstKappa, 1);
}

TEST_F(ShippedDielectrics, FilmsAndElectrolytesListTheirShortNames) {
    // A name without " (" would appear in full in either list. With it, a film shows the text
    // after the bracket and an electrolyte the text before it, with its trailing blank.
    std::vector<std::string> films = listDielectrics(dielectrics, "PF").items;
    std::vector<std::string> electrolytes = listDielectrics(dielectrics, "EL").items;
    EXPECT_NE(std::find(films.begin(), films.end(), "PP"), films.end());
    EXPECT_NE(std::find(electrolytes.begin(), electrolytes.end(), "Tantalum "), electrolytes.end());
    for (const TDielectric& d : dielectrics) {
        if (d.Category == "PF" || d.Category == "EL") {
            EXPECT_NE(d.Name.find(" ("), std::string::npos) << d.Name;
        }
    }
}

// The search runs across all categories, so an item that also stands in a
// later name would show that material's constant; none may.
TEST_F(ShippedDielectrics, EveryItemPicksItsOwnConstant) {
    for (const TDielectric& d : dielectrics) {
        std::string item = dielectricListItem(d.Name, d.Category);
        // NaN is equal to nothing, itself included, so an item that is found in no name fails the
        // comparison as surely as one that finds another material's constant.
        EXPECT_EQ(pickedKappa(dielectrics, item, std::numeric_limits<double>::quiet_NaN()), d.Kappa)
            << "item \"" << item << "\" of " << d.Name;
    }
}

// The find of this fixture stops at the first entry with a name, so only unique names make its
// answer clear.
TEST_F(ShippedDielectrics, NamesAreUnique) {
    for (const TDielectric& d : dielectrics)
        EXPECT_EQ(std::count_if(dielectrics.begin(), dielectrics.end(),
                                [&](const TDielectric& other) { return other.Name == d.Name; }),
                  1)
            << d.Name;
}

// Every constant is written with exactly five decimals, so that it reads as
// the number it shows, in lines of the exact width with a blank separator.
TEST_F(ShippedDielectrics, LinesAreInTheExactColumns) {
    // In binary mode a CR stays in the line on every system. The layout has no place for it, so a
    // file with CR LF line ends fails here.
    std::ifstream file(path, std::ios::binary);
    const std::regex layout(R"([ -~]{35}[A-Z]{2} [ 0-9][0-9]\.[0-9]{5})");
    std::string line;
    std::size_t lines = 0;
    while (std::getline(file, line)) {
        ++lines;
        EXPECT_TRUE(std::regex_match(line, layout)) << "line " << lines << ": \"" << line << '"';
        // The layout alone would let a name begin with a blank, which reading trims off without a
        // trace.
        EXPECT_FALSE(line.starts_with(' ')) << "line " << lines;
    }
    // Ties the lines of the file to the entries read from it: a line that gave no entry, or
    // reading that stopped early, would make the two counts differ.
    EXPECT_EQ(lines, dielectrics.size());
}

}  // namespace
}  // namespace ferrovane
