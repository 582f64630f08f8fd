#include "numeric_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "c_chars.h"

namespace {

std::string_view TrimCSpace(std::string_view text) {
    while (!text.empty() && IsCSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsCSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsCDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// An unsigned number in C decimal form at the start of a text: digits with an
// optional fraction, then an optional exponent.
struct DecimalPrefix {
    std::size_t length = 0;  // 0 when the text does not start with one
    bool nonZero = false;
    // The decimal exponent of the leading significant digit, exponent part
    // included: all that a value beyond the range of a double needs to tell
    // overflow from underflow.
    long long leadExponent = 0;
};

DecimalPrefix ScanDecimal(std::string_view text) {
    DecimalPrefix number;
    const std::size_t intEnd = SkipDigits(text, 0);
    const std::size_t intLead = std::min(text.find_first_not_of('0'), intEnd);
    if (intLead < intEnd) {
        number.nonZero = true;
        number.leadExponent = static_cast<long long>(intEnd - intLead) - 1;
    }
    std::size_t pos = intEnd;
    bool anyDigit = intEnd > 0;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fracBegin = pos + 1;
        pos = SkipDigits(text, fracBegin);
        anyDigit = anyDigit || pos > fracBegin;
        const std::size_t fracLead = std::min(text.find_first_not_of('0', fracBegin), pos);
        if (!number.nonZero && fracLead < pos) {
            number.nonZero = true;
            number.leadExponent = -static_cast<long long>(fracLead - fracBegin) - 1;
        }
    }
    if (!anyDigit) {
        return {};
    }
    // An 'e' that no digit follows, with or without a sign, is not part of the
    // number.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t expBegin = pos + 1;
        const bool expNegative = expBegin < text.size() && text[expBegin] == '-';
        if (expBegin < text.size() && (text[expBegin] == '+' || text[expBegin] == '-')) {
            ++expBegin;
        }
        const std::size_t expEnd = SkipDigits(text, expBegin);
        if (expEnd > expBegin) {
            // Saturated far beyond the length of any text in memory, so the
            // sum keeps the sign of the true one.
            constexpr long long kSaturation = 1'000'000'000'000'000LL;
            long long exponent = 0;
            for (std::size_t i = expBegin; i < expEnd; ++i) {
                exponent = std::min(exponent * 10 + (text[i] - '0'), kSaturation);
            }
            number.leadExponent += expNegative ? -exponent : exponent;
            pos = expEnd;
        }
    }
    number.length = pos;
    return number;
}

}  // namespace

std::string FormatInteger(int value) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatReal(double value) {
    // The longest is "-1.23456789012345e-308": 22 characters.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    return std::string(buffer.data(), result.ptr);
}

std::optional<int> ScanInteger(std::string_view text) {
    text = TrimCSpace(text);
    // from_chars takes a minus sign but no plus sign, and nothing may follow
    // a sign but digits.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) {
        text.remove_prefix(1);
    }
    const std::size_t digits = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() <= digits || !IsCDigit(text[digits])) {
        return std::nullopt;
    }
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

RealPrefix ReadRealPrefix(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t sign = !text.empty() && (negative || text.front() == '+') ? 1 : 0;
    const std::string_view digits = text.substr(sign);
    const DecimalPrefix number = ScanDecimal(digits);
    if (number.length == 0) {
        return {};
    }
    // from_chars reads the C form whatever the locale says, and the prefix
    // checked above holds no sign, hexadecimal, inf or nan for it to accept.
    double magnitude = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + number.length, magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range means a leading digit at 10^308 or above, or at 10^-324
        // or below: infinity or zero, as strtod gives.
        magnitude = number.nonZero && number.leadExponent >= 0 ? HUGE_VAL : 0.0;
    } else if (result.ec != std::errc{}) {
        return {};
    }
    return {negative ? -magnitude : magnitude, sign + number.length};
}

std::optional<double> ScanReal(std::string_view text) {
    text = TrimCSpace(text);
    // What FormatReal writes for the infinities, and nothing else of the
    // C library's other spellings.
    if (text == "inf" || text == "-inf") {
        return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    const RealPrefix number = ReadRealPrefix(text);
    if (number.length == 0 || number.length != text.size()) {
        return std::nullopt;
    }
    return number.value;
}
