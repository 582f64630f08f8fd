// What decoding one datagram costs, for typical and worst-case texts.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/base/numeric_text.h"
#include "reception/datagram.h"

namespace {

void BM_DecodeTypicalReading(benchmark::State& state) {
    const std::string text = "1000,23.5,45,10:15";
    for (auto _ : state) {
        benchmark::DoNotOptimize(reception::DecodeReading(text));
    }
}
BENCHMARK(BM_DecodeTypicalReading);

// The longest text a datagram can carry, made of long numbers.
void BM_DecodeLongestDigitRuns(benchmark::State& state) {
    std::string text =
        std::string(80, '9') + ',' + std::string(80, '1') + ".5e-3," + std::string(80, '2');
    text.resize(255, '3');
    for (auto _ : state) {
        benchmark::DoNotOptimize(reception::DecodeReading(text));
    }
}
BENCHMARK(BM_DecodeLongestDigitRuns);

void BM_DecodeOnlyCommas(benchmark::State& state) {
    const std::string text(255, ',');
    for (auto _ : state) {
        benchmark::DoNotOptimize(reception::DecodeReading(text));
    }
}
BENCHMARK(BM_DecodeOnlyCommas);

void BM_FormatReal(benchmark::State& state) {
    double value = 23.456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatReal(value));
        value += 0.001;
    }
}
BENCHMARK(BM_FormatReal);

}  // namespace
