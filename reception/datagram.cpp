#include "datagram.h"

#include <algorithm>
#include <climits>

#include "framework/base/c_chars.h"
#include "framework/base/numeric_text.h"

namespace reception {
namespace {

std::size_t SkipCSpace(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsCSpace(text[pos])) {
        ++pos;
    }
    return pos;
}

}  // namespace

Row RowForCode(int code) {
    switch (code) {
        case kRow1Code:
            return Row::One;
        case kRow2Code:
            return Row::Two;
        default:
            return Row::Three;
    }
}

Fields SplitFields(std::string_view text) {
    Fields fields;
    std::size_t pos = 0;
    while (fields.count < fields.field.size()) {
        pos = text.find_first_not_of(',', pos);
        if (pos == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find(',', pos), text.size());
        fields.field[fields.count++] = text.substr(pos, end - pos);
        pos = end;
    }
    return fields;
}

int ReadInteger(std::string_view field) {
    std::size_t pos = SkipCSpace(field, 0);
    bool negative = false;
    if (pos < field.size() && (field[pos] == '+' || field[pos] == '-')) {
        negative = field[pos] == '-';
        ++pos;
    }
    // Saturating at 2^31 keeps the arithmetic in range however long the digit
    // run is, and is still enough to tell INT_MIN from a value below it.
    constexpr long long kSaturation = -static_cast<long long>(INT_MIN);
    long long magnitude = 0;
    for (; pos < field.size() && IsCDigit(field[pos]); ++pos) {
        magnitude = std::min(magnitude * 10 + (field[pos] - '0'), kSaturation);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double ReadReal(std::string_view field) {
    // The window's read-back reads numbers by the same rule (locale-proof,
    // and the same beyond the range of a double), as atof and the read-back's
    // "%lf" share strtod in C.
    return ReadRealPrefix(field.substr(SkipCSpace(field, 0))).value;
}

std::optional<Reading> DecodeReading(std::string_view text) {
    const Fields fields = SplitFields(text);
    if (fields.count < 3) {
        return std::nullopt;
    }
    Reading reading;
    reading.code = ReadInteger(fields.field[0]);
    reading.temperature = ReadReal(fields.field[1]);
    reading.humidity = ReadReal(fields.field[2]);
    if (fields.count == 4) {
        reading.time = fields.field[3];
    }
    return reading;
}

}  // namespace reception
