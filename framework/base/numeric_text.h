#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The display formats of the window's numbers and their read-back, always
// with a full stop, whatever the process's C locale says.

// As C's "%d".
std::string FormatInteger(int value);
// As C's "%.*g" with precision 15: the infinities as "inf" and "-inf".
std::string FormatReal(double value);

// The save direction: the text, less surrounding white space, must be wholly
// one number in C decimal form, or "inf" or "-inf"; an integer must also fit
// in int. A real beyond the range of a double reads as infinity of its sign,
// below the smallest as zero, as strtod reads them.
[[nodiscard]] std::optional<int> ScanInteger(std::string_view text);
[[nodiscard]] std::optional<double> ScanReal(std::string_view text);

// The number in C decimal form (an optional sign, digits with an optional
// fraction, then an optional exponent) that begins the text, read as strtod
// reads it; what follows is not looked at. A length of 0 when the text begins
// with none. An 'e' that no digit follows is not part of it.
struct RealPrefix {
    double value = 0.0;
    std::size_t length = 0;
};
[[nodiscard]] RealPrefix ReadRealPrefix(std::string_view text);
