// How long reading a typed number and writing a result take, next to the
// standard library's conversions on the same inputs: the program's reader
// and writers add the grammar, the separators and the rounding rule of the
// number forms, and should stay within a small factor of the bare
// conversion. Every pair is named "<task>/<ours or std>/<input>" so that
// bench/ratios.py can set the two side by side.
#include "core/numbers.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

const ferrovane::Separators kPoint;

// Texts as a user types them; the standard reader gets the same bytes.
constexpr std::pair<const char*, std::string_view> kDecimals[] = {
    {"short", "8.854"},
    {"whole", "250"},
    {"exponent", "6.02214076E23"},
    {"tiny", "-0.000025"},
    {"17 digits", "1.2345678901234567e-7"},
};

constexpr std::pair<const char*, std::string_view> kWholes[] = {
    {"one digit", "4"},
    {"lowest", "-2147483648"},
};

// Results as the calculations produce them.
constexpr std::pair<const char*, double> kValues[] = {
    {"one seventh", 1.0 / 7.0}, {"1e9 sevenths", 1e9 / 7.0}, {"picofarads", 8.854e-12},
    {"round", 25000.0},         {"huge", 6.02214076e23},
};

double fromChars(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::int32_t wholeFromChars(std::string_view text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The writers' contract is a text, so the standard side builds one too.
template <std::chars_format Format, int Precision>
std::string toChars(double value) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, Format, Precision).ptr;
    return {buffer, end};
}

template <class Value, class Convert>
void registerOne(const std::string& name, Value input, Convert convert) {
    benchmark::RegisterBenchmark(name.c_str(), [input, convert](benchmark::State& state) {
        auto in = input;
        for (auto _ : state) {
            // The input's address, not the input: GCC miscompiles the
            // read-write constraint on a double and passed garbage on.
            auto* address = &in;
            benchmark::DoNotOptimize(address);
            benchmark::DoNotOptimize(convert(*address));
        }
    });
}

// Each input's two benchmarks run one after the other, so that a change in
// the machine's load falls on both alike.
template <class Input, class Ours, class Std>
void registerPair(const std::string& task, const Input& inputs, Ours ours, Std standard) {
    for (const auto& [tag, input] : inputs) {
        registerOne(task + "/ours/" + tag, input, ours);
        registerOne(task + "/std/" + tag, input, standard);
    }
}

const bool kRegistered = [] {
    registerPair(
        "readDecimal", kDecimals, [](std::string_view text) { return ferrovane::readDecimal(text, kPoint); },
        fromChars);
    registerPair("readWhole", kWholes, ferrovane::readWhole, wholeFromChars);
    registerPair(
        "writeFixed3", kValues, [](double value) { return ferrovane::writeFixed3(value, kPoint); },
        toChars<std::chars_format::fixed, 3>);
    registerPair(
        "writeExponent4", kValues, [](double value) { return ferrovane::writeExponent4(value, kPoint); },
        toChars<std::chars_format::scientific, 3>);
    registerPair(
        "writeGeneral", kValues, [](double value) { return ferrovane::writeGeneral(value, kPoint); },
        toChars<std::chars_format::general, 15>);
    return true;
}();

}  // namespace
