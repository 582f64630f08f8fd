#include "stand_ins.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Both ends belong to the range.
struct Range {
    char32_t first, last;
};

// Default_Ignorable_Code_Point and general category Cf of Unicode 14, merged.
constexpr Range kInvisible[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},
    {0x202A, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};

// The first digit of each run of ten of general category Nd, Unicode 14.
constexpr char32_t kDigitZeros[] = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,
    0x0C66,  0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

constexpr char16_t kComma = u',';

// Below this every unit is a character that shows as it is.
constexpr char16_t kFirstInvisible = u'\u00AD';

// `units` is 1 or 2, the width in the source text, so that WithStandIns can copy the original
// units.
struct CodePoint {
    char32_t value;
    std::size_t units;
};

// A lone surrogate half stands for itself.
std::vector<CodePoint> CodePoints(std::u16string_view text) {
    std::vector<CodePoint> points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // DB40 DC01 gives 0x10000 + 0xD0000 + 1 = U+E0001, which falls in the last range of
            // kInvisible; neither half would match by itself.
            points.push_back(
                {0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00), 2});
            ++i;
        } else {
            points.push_back({unit, 1});
        }
    }
    return points;
}

bool IsDigitOrComma(char32_t c) {
    return c == kComma || IsDecimalDigit(c);
}

// Whether the nearest character on either side that is not a joiner is a
// digit or a comma.
bool BesideDigitOrComma(const std::vector<CodePoint>& points, std::size_t at) {
    // The test comes before the decrement, so `at` 0 looks at nothing. Joiners are passed over, or
    // a second one in a row would shield the first from the digit beyond it.
    for (std::size_t i = at; i-- > 0;) {
        if (!IsJoiner(points[i].value)) {
            if (IsDigitOrComma(points[i].value)) {
                return true;
            }
            // This side is settled, but the other one can still hold a digit or a comma.
            break;
        }
    }
    for (std::size_t i = at + 1; i < points.size(); ++i) {
        if (!IsJoiner(points[i].value)) {
            return IsDigitOrComma(points[i].value);
        }
    }
    return false;
}

}  // namespace

bool IsDirectionControl(char16_t unit) {
    return unit == u'\u200E' || unit == u'\u200F' || unit == u'\u061C' ||
           (unit >= u'\u202A' && unit <= u'\u202E') || (unit >= u'\u2066' && unit <= u'\u2069');
}

bool IsInvisible(char32_t c) {
    // Finds the first range that does not end before c, the only one that can hold it. U+200D
    // finds 200B to 200F and is inside; U+2010 finds 202A to 202E, which starts after it.
    const auto* range = std::ranges::lower_bound(kInvisible, c, {}, &Range::last);
    return range != std::end(kInvisible) && c >= range->first;
}

bool IsJoiner(char32_t c) {
    // Each of these also lies in a range of kInvisible. U+180E, between the Mongolian selectors,
    // is left out and so is never spared.
    return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D) || c == 0x180F;
}

bool IsDecimalDigit(char32_t c) {
    const auto* after = std::ranges::upper_bound(kDigitZeros, c);
    // The zero before `after` starts the only run that can hold c: U+0665 is 5 past U+0660 and a
    // digit, U+066A is 10 past it and not. Below U+0030 there is no such zero.
    return after != std::begin(kDigitZeros) && c - *std::prev(after) < 10;
}

std::u16string WithStandIns(std::u16string_view text, std::size_t valueFields) {
    if (std::ranges::all_of(text, [](char16_t unit) { return unit < kFirstInvisible; })) {
        return std::u16string(text);
    }
    const std::vector<CodePoint> points = CodePoints(text);
    std::u16string shown;
    shown.reserve(text.size());
    // Fields as the readings split them: a run of commas is one separator.
    std::size_t field = 0;
    // Starts true so that the first character opens field 1. Leading commas open none: in ",,a,,b"
    // a is field 1 and b field 2.
    bool afterComma = true;
    std::size_t unit = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CodePoint point = points[i];
        if (point.value == kComma) {
            afterComma = true;
        } else if (afterComma) {
            ++field;
            afterComma = false;
        }
        // With valueFields 1, a joiner between the letters of "7,ab" is in field 2 and stays;
        // between the letters of a plain "ab" it is in field 1 and is replaced.
        const bool keeps =
            !IsInvisible(point.value) ||
            (IsJoiner(point.value) && field > valueFields && !BesideDigitOrComma(points, i));
        if (keeps) {
            shown.append(text.substr(unit, point.units));
        } else {
            shown.push_back(kStandIn);
        }
        unit += point.units;
    }
    return shown;
}
