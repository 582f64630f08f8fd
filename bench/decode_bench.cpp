// What decoding one datagram costs, for typical and worst-case texts, and
// what turning its bytes into display text costs.
#include <locale.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/codepage.h"
#include "framework/base/numeric_text.h"
#include "reception/datagram.h"

namespace {

constexpr std::string_view kReading = "1000,23.5,45,10:15";

void BM_DecodeTypicalReading(benchmark::State& state) {
    const std::string text(kReading);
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

// In the character set of the locale the environment names (make bench:
// ja_JP.UTF-8).
void BM_ConvertReading(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(UserCharset::Current().ToText(kReading));
    }
}
BENCHMARK(BM_ConvertReading);

// A character set that goes through iconv.
void BM_ConvertReadingEucJp(benchmark::State& state) {
    constexpr const char* kLocale = "ja_JP.EUC-JP";
    if (const locale_t installed = newlocale(LC_CTYPE_MASK, kLocale, nullptr)) {
        freelocale(installed);
    } else {
        state.SkipWithError("ja_JP.EUC-JP is not installed");
        return;
    }
    const char* old = std::getenv("LC_ALL");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LC_ALL", kLocale, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(UserCharset::Current().ToText(kReading));
    }
    if (saved) {
        setenv("LC_ALL", saved->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}
BENCHMARK(BM_ConvertReadingEucJp);

}  // namespace
