// How long reading a typed number and writing a result take; both run once
// per box a calculation touches, so they should stay far below a frame.
#include "core/numbers.h"

#include <benchmark/benchmark.h>

namespace {

const ferrovane::Separators kPoint;

void readDecimal(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ferrovane::readDecimal(" 1.2345678901234567e-7 ", kPoint));
}
BENCHMARK(readDecimal);

template <std::string (*Write)(double, const ferrovane::Separators&)>
void write(benchmark::State& state) {
    const double value = static_cast<double>(state.range(0)) / 7.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Write(value, kPoint));
}
BENCHMARK(write<ferrovane::writeFixed3>)->Arg(1)->Arg(1'000'000'000);
BENCHMARK(write<ferrovane::writeExponent4>)->Arg(1)->Arg(1'000'000'000);
BENCHMARK(write<ferrovane::writeGeneral>)->Arg(1)->Arg(1'000'000'000);

}  // namespace
