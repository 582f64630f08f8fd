#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "board.h"

// The reading datagram: "code,temperature,humidity,time", split at commas.
namespace reception {

inline constexpr int kRow1Code = 1000;
inline constexpr int kRow2Code = 2000;

// Code, temperature and humidity: the fields read as numbers.
inline constexpr int kNumberFields = 3;

// 1000 and 2000 have rows of their own; every other code shares the third.
[[nodiscard]] Row RowForCode(int code);

// Fields split as C's strtok with "," does: leading commas are skipped, a run
// of commas is one separator, and nothing after the fourth field is looked at.
struct Fields {
    std::array<std::string_view, 4> field{};
    std::size_t count = 0;
};
[[nodiscard]] Fields SplitFields(std::string_view text);

// C's atoi in the C locale, with values beyond int clamped to its range.
[[nodiscard]] int ReadInteger(std::string_view field);
// C's atof in the C locale, decimal form only (no hexadecimal, inf or nan,
// so never a NaN). Beyond the range of a double gives infinity of that sign;
// below the smallest, zero.
[[nodiscard]] double ReadReal(std::string_view field);

struct Reading {
    int code = 0;
    double temperature = 0.0;
    double humidity = 0.0;
    std::string_view time;  // bytes as received; empty without a fourth field
};

// A text with fewer than three fields carries no reading.
[[nodiscard]] std::optional<Reading> DecodeReading(std::string_view text);

}  // namespace reception
