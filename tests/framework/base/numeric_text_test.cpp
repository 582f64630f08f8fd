/*
 * Checks that numbers are written and read the same way whatever locale the process runs in. Each
 * test of the fixture runs once for each entry of kNumberLocales. Formatting is held against
 * tables and glibc's printf, reading against tables and strtod, both references in the C locale.
 * The round trips at the end join the two halves: text that was written must be readable again.
 */
#include "framework/base/numeric_text.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <bit>
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/process_locale.h"

namespace {

// The smallest positive double; half of it or less rounds to zero.
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
constexpr double kInf = std::numeric_limits<double>::infinity();

class NumericTextTest : public testing::TestWithParam<const char*> {
  protected:
    // Runs before each test body, so the locale is in force for all the formatting and scanning in
    // it.
    void SetUp() override { m_locale.Apply(GetParam()); }

  private:
    NumberLocale m_locale;
};

// glibc's own "%.*g" with 15 digits in the C locale, whatever the process's
// locale is: the reference FormatReal must match.
std::string PrintfReal(double value) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = uselocale(c);
    // Ample: 15 digits with a sign, a point and an exponent such as e-324 take 22 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", 15, value);
    // The old locale goes back first, since a locale must not be freed while a thread is using it.
    uselocale(previous);
    freelocale(c);
    return buffer;
}

// Same value and same sign, so that -0.0 is told from 0.0.
void ExpectSameReal(std::optional<double> actual, double expected, std::string_view text) {
    ASSERT_TRUE(actual.has_value()) << '"' << text << '"';
    EXPECT_EQ(*actual, expected) << '"' << text << '"';
    // The comparison above takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(*actual), std::signbit(expected)) << '"' << text << '"';
}

TEST_P(NumericTextTest, FormatIntegerAsPercentD) {
    const struct {
        int value;
        std::string_view text;
    } cases[] = {
        {0, "0"},
        {1000, "1000"},
        {-1000, "-1000"},
        {7, "7"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
        {1234567, "1234567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatInteger(c.value), c.text);
    }
}

// The exponent after rounding to 15 digits picks the form: from -4 to 14 it is plain, otherwise
// e-form. 999999999999999.9 rounds up to 1e15, whose exponent is 15, and so becomes "1e+15", while
// 999999999999999.0 stays plain.
TEST_P(NumericTextTest, FormatRealAsPercentG15) {
    const struct {
        double value;
        std::string_view text;
    } cases[] = {
        // Values a reading typically carries.
        {23.5, "23.5"},
        {45.0, "45"},
        {0.0, "0"},
        {23.456789, "23.456789"},
        {1e-5, "1e-05"},
        {-1000, "-1000"},
        // Where %g turns to exponent form and where 15 digits round.
        {-0.0, "-0"},
        {0.0001, "0.0001"},
        {0.00015, "0.00015"},
        {1.234e-5, "1.234e-05"},
        {100000, "100000"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1e+15"},
        {1e14, "100000000000000"},
        {1e15, "1e+15"},
        {1e16, "1e+16"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {-4.5, "-4.5"},
        {18.25, "18.25"},
        {60.5, "60.5"},
        {1e100, "1e+100"},
        {2.5e-300, "2.5e-300"},
        // The extremes, denormals among them.
        {DBL_MAX, "1.79769313486232e+308"},
        {-DBL_MAX, "-1.79769313486232e+308"},
        {DBL_MIN, "2.2250738585072e-308"},
        {1e-310, "9.99999999999997e-311"},
        {3 * kDenormMin, "1.48219693752374e-323"},
        {kDenormMin, "4.94065645841247e-324"},
        {-kDenormMin, "-4.94065645841247e-324"},
        // A temperature beyond the range of a double reads as infinity.
        {kInf, "inf"},
        {-kInf, "-inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatReal(c.value), c.text);
        // The table itself is what glibc's printf writes.
        EXPECT_EQ(PrintfReal(c.value), c.text);
    }
}

TEST_P(NumericTextTest, FormatRealMatchesPrintfOnRandomDoubles) {
    // A fixed seed gives the same bit patterns on every run, so a failure can be repeated.
    std::mt19937_64 random(20260101);
    std::uniform_real_distribution<double> ordinary(-1000.0, 1000.0);
    for (int i = 0; i < 20000; ++i) {
        // Every finite bit pattern, and the kind of value a reading carries.
        double value = std::bit_cast<double>(random());
        // Skips infinities and NaN, and with them this round's two ordinary values.
        if (!std::isfinite(value)) {
            continue;
        }
        // Stops at the first mismatch and prints the bits, as a decimal print could hide which
        // double it was.
        ASSERT_EQ(FormatReal(value), PrintfReal(value)) << std::bit_cast<std::uint64_t>(value);
        value = ordinary(random);
        ASSERT_EQ(FormatReal(value), PrintfReal(value)) << std::bit_cast<std::uint64_t>(value);
        // Rounded to two decimals, as in 23.57: few digits that mostly have no exact binary form.
        value = std::round(value * 100) / 100;
        ASSERT_EQ(FormatReal(value), PrintfReal(value)) << std::bit_cast<std::uint64_t>(value);
    }
}

// Surrounding white space, a single sign and leading zeros are allowed. The range is judged by the
// value, not by the number of digits, so INT_MAX behind twenty zeros still reads.
TEST_P(NumericTextTest, ScanIntegerAcceptsOneDecimalInteger) {
    const struct {
        std::string_view text;
        int value;
    } cases[] = {
        {"0", 0},
        {"1000", 1000},
        {"-1000", -1000},
        {"+1000", 1000},
        {"007", 7},
        {"-0", 0},
        {" 42 ", 42},
        {"\t\n\v\f\r42\r\n", 42},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"000000000000000000002147483647", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScanInteger(c.text), std::optional<int>(c.value)) << '"' << c.text << '"';
    }
}

// Values just outside the range of int are refused, neither clamped nor wrapped: 2147483648 is one
// more than INT_MAX.
TEST_P(NumericTextTest, ScanIntegerRejectsAnythingElse) {
    for (const std::string_view text :
         {"",    " ",    "abc",        "1x",          "x1",
          "1 2", "+",    "-",          "+-1",         "-+1",
          "--1", "++1",  "+ 1",        "1.0",         "1e3",
          "1,5", "0x10", "2147483648", "-2147483649", "99999999999999999999",
          "inf", "nan"}) {
        EXPECT_EQ(ScanInteger(text), std::nullopt) << '"' << text << '"';
    }
}

// Unlike an integer, a real out of range is accepted: too large reads as infinity and too small as
// zero, each with its sign. The point is the decimal separator in every locale.
TEST_P(NumericTextTest, ScanRealAcceptsOneDecimalNumber) {
    const struct {
        std::string_view text;
        double value;
    } cases[] = {
        {"23.5", 23.5},
        {"45", 45},
        {"0", 0},
        {"-0", -0.0},
        {"1e-05", 1e-5},
        {"-1000", -1000},
        {"+2.5", 2.5},
        {".5", 0.5},
        {"5.", 5},
        {"1E3", 1000},
        {"1e+15", 1e15},
        {"25e-1", 2.5},
        {" 1.5 ", 1.5},
        {"\t\n\v\f\r1.5\r\n", 1.5},
        {"23.456789", 23.456789},
        {"4.94065645841247e-324", kDenormMin},
        {"2.2250738585072014e-308", DBL_MIN},
        {"1.7976931348623157e308", DBL_MAX},
        // What FormatReal writes for the extremes lies past DBL_MAX and
        // beyond the range, as strtod reads it.
        {"1.79769313486232e+308", kInf},
        {"-1.79769313486232e+308", -kInf},
        {"1e999", kInf},
        {"-1e999", -kInf},
        {"1e99999999999999999999999999", kInf},
        {"inf", kInf},
        {"-inf", -kInf},
        {" inf\r\n", kInf},
        {"1e-999", 0},
        {"-1e-999", -0.0},
        {"1e-99999999999999999999999999", 0},
        {"0e99999", 0},
    };
    for (const auto& c : cases) {
        ExpectSameReal(ScanReal(c.text), c.value, c.text);
    }
}

TEST_P(NumericTextTest, ScanRealTellsOverflowFromUnderflowByTheLeadingDigit) {
    // The significand alone, or against the exponent, takes the value past
    // either end.
    const std::string ones = "1" + std::string(400, '0');
    // This is 1e-401, and the number above is 1e400. Both lie outside the range of a double until
    // an exponent brings them back.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    ExpectSameReal(ScanReal(ones), kInf, "1 and 400 zeros");
    // 1e400 with e-80 is 1e320, still above the largest double of about 1.8e308. A negative
    // exponent alone therefore does not mean a small value.
    ExpectSameReal(ScanReal("-" + ones + "e-80"), -kInf, "-1 and 400 zeros, e-80");
    // The exponent cancels the zeros exactly, so neither the length of the digits nor the exponent
    // may decide on its own.
    ExpectSameReal(ScanReal(ones + "e-400"), 1, "1 and 400 zeros, e-400");
    ExpectSameReal(ScanReal(tiny), 0, "0. 400 zeros and 1");
    // 1e-401 with e70 is 1e-331, still below the smallest denormal of about 4.9e-324, so the
    // result is a zero that keeps its minus sign.
    ExpectSameReal(ScanReal("-" + tiny + "e70"), -0.0, "-0. 400 zeros and 1, e70");
    ExpectSameReal(ScanReal(tiny + "e401"), 1, "0. 400 zeros and 1, e401");
}

// Nothing is read in part: a unit after the number, as in "45%", or a comma, as in "23,5", refuses
// the whole text, even in a locale that writes a decimal comma.
TEST_P(NumericTextTest, ScanRealRejectsAnythingElse) {
    for (const std::string_view text :
         {"", " ", "abc", "1x", "x1", "1 2", "1.5.2", ".", "-", "+", "-.", "e5", ".e5", "1e", "1e+",
          "1e-", "1e 5", "1 e5", "+-1", "--1", "+ 1", "1,5", "23,5", "0x10", "0x1p3", "1.5C", "45%",
          // Of the C library's other spellings of infinity and NaN, none.
          "infinity", "INF", "Inf", "+inf", "- inf", "inf5", "-infinity", "nan", "-nan",
          "nan(1)"}) {
        EXPECT_EQ(ScanReal(text), std::nullopt) << '"' << text << '"';
    }
}

TEST_P(NumericTextTest, IntegersRoundTrip) {
    std::vector<int> values = {0,    1,       -1,      1000,        -1000,
                               2000, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    std::mt19937 random(7);
    for (int i = 0; i < 10000; ++i) {
        // The generator gives unsigned 32-bit values; the cast wraps the upper half to negative
        // ones, so both signs are covered.
        values.push_back(static_cast<int>(random()));
    }
    for (const int value : values) {
        EXPECT_EQ(ScanInteger(FormatInteger(value)), std::optional<int>(value)) << value;
    }
}

TEST_P(NumericTextTest, RealsRoundTripThroughTheirText) {
    // Whatever the window writes, it reads back as strtod reads it, and
    // writing that again gives the same text: the OK button never fails on
    // the window's own numbers. The few largest doubles write a text past
    // the range, which reads as infinity.
    std::vector<double> values = {0.0,       -0.0,       23.5,        45.0,
                                  23.456789, 1e-5,       -1000.0,     1e15,
                                  1e16,      DBL_MAX,    -DBL_MAX,    DBL_MIN,
                                  1e-310,    kDenormMin, -kDenormMin, 0.1 + 0.2,
                                  1.0 / 3.0, kInf,       -kInf,       std::nextafter(DBL_MAX, 0.0)};
    std::mt19937_64 random(42);
    while (values.size() < 20000) {
        const double value = std::bit_cast<double>(random());
        // NaN equals nothing, itself included, so it could not pass the comparisons below.
        // Infinities stay in.
        if (!std::isnan(value)) {
            values.push_back(value);
        }
    }
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    for (const double value : values) {
        const std::string text = FormatReal(value);
        const std::optional<double> back = ScanReal(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The value read back is compared with strtod's reading of the same text, not with the
        // original, because 15 digits do not tell all doubles apart.
        ExpectSameReal(back, strtod_l(text.c_str(), nullptr, c), text);
        // DBL_MAX is about 1.7976931348623157e308 and is written as 1.79769313486232e+308, which
        // is larger. Only values from the rounding point upwards may turn infinite like this.
        if (std::isinf(*back) && !std::isinf(value)) {
            EXPECT_GE(std::abs(value), 1.797693134862315e308) << text;
        } else {
            // One trip may change the double, but the text must then be stable.
            ASSERT_EQ(FormatReal(*back), text);
        }
    }
    freelocale(c);
    // A text of 15 significant digits or fewer comes back as the same double.
    for (const double value : {23.5, 45.0, 23.456789, 1e-5, -1000.0, 1e15, 0.1, -4.5, 18.25}) {
        EXPECT_EQ(ScanReal(FormatReal(value)), std::optional<double>(value)) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, NumericTextTest, testing::ValuesIn(kNumberLocales),
                         [](const testing::TestParamInfo<const char*>& test) {
                             // A test's name may hold only letters, digits and underscores, which
                             // a locale name such as ja_JP.UTF-8 does not keep to.
                             return LocaleTestName(test.param);
                         });

}  // namespace
