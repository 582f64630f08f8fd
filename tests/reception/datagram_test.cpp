/*
 * Checks how the text of a datagram becomes a reading: split at commas into at most four fields,
 * then a code, two real numbers and a time. One table holds the texts with their expected results,
 * and a parameterized test decodes each of them under each number locale, so that the decimal sign
 * of the locale cannot change a result. The row is not part of the decoded reading; it is worked
 * out from the code by RowForCode. Separate tests cover that choice and the splitting on their
 * own.
 */
#include "reception/datagram.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "tests/support/process_locale.h"

namespace reception {
namespace {

using namespace std::string_view_literals;

constexpr double kInf = std::numeric_limits<double>::infinity();

// What a text must decode to. The row stands beside the code because the test derives it with
// RowForCode, and an empty time stands for a text without a fourth field.
struct Expected {
    Row row;
    int code;
    double temperature;
    double humidity;
    std::string_view time;
};

// One line of the table. The text and the expected time are views of string literals, which live
// as long as the program, so copying a case into the test parameters is harmless.
struct Case {
    const char* name;
    std::string_view text;
    std::optional<Expected> reading;  // nullopt: fewer than three fields
};

// Names become part of the test names, so each must be unique and made of letters and digits. Some
// limits worked out: 99999e304 is 9.9999e308, above the largest double of about 1.798e308, so
// infinity is expected; 1000e-327 is 1e-324, less than half of the smallest double of about
// 4.94e-324, so it rounds to zero. In 1.79769313486232e+308 the rounding to 15 digits has gone
// upwards, just past the largest double, and that also reads as infinity.
const Case kCases[] = {
    // The readings senders are documented to send, exactly.
    {"WorkedReading1000", "1000,23.5,45,10:15", Expected{Row::One, 1000, 23.5, 45, "10:15"}},
    {"WorkedReadingCommaRuns", "2000,,18.25,60.5,,09:00:00",
     Expected{Row::Two, 2000, 18.25, 60.5, "09:00:00"}},
    {"WorkedReadingThreeFields", "3000,-4.5,80", Expected{Row::Three, 3000, -4.5, 80, ""}},
    {"WorkedReadingNonNumericCode", "abc,1,2,3", Expected{Row::Three, 0, 1, 2, "3"}},
    {"WorkedReadingUnitsAndFifthField", "1000.9,20C,55%,noon,extra",
     Expected{Row::One, 1000, 20, 55, "noon"}},
    {"WorkedReadingLeadingCommasAndExponent", ",,+2000,1e1,5,t",
     Expected{Row::Two, 2000, 10, 5, "t"}},

    // The integer rule.
    {"LeadingSpaceBeforeCode", " 2000,1,2,3", Expected{Row::Two, 2000, 1, 2, "3"}},
    {"EveryCWhiteSpaceBeforeCode", "\t\n\v\f\r 2000,1,2", Expected{Row::Two, 2000, 1, 2, ""}},
    {"LeadingZeroCode", "01000,1,2", Expected{Row::One, 1000, 1, 2, ""}},
    {"PlusSignedCode", "+1000,1,2", Expected{Row::One, 1000, 1, 2, ""}},
    {"NegativeCodeIsRowThree", "-1000,1,2", Expected{Row::Three, -1000, 1, 2, ""}},
    {"ExponentCodeReadsItsMantissa", "1e3,1,2", Expected{Row::Three, 1, 1, 2, ""}},
    {"CodeWithTrailingBytes", "2000abc,1,2", Expected{Row::Two, 2000, 1, 2, ""}},
    {"SignAloneCodeIsZero", "-,1,2", Expected{Row::Three, 0, 1, 2, ""}},
    {"SpaceAfterSignStopsCode", "- 1000,1,2", Expected{Row::Three, 0, 1, 2, ""}},
    {"HexadecimalCodeReadsZero", "0x10,1,2", Expected{Row::Three, 0, 1, 2, ""}},
    {"LargestCode", "2147483647,1,2", Expected{Row::Three, INT_MAX, 1, 2, ""}},
    {"SmallestCode", "-2147483648,1,2", Expected{Row::Three, INT_MIN, 1, 2, ""}},
    {"CodeAboveIntClamps", "2147483648,1,2", Expected{Row::Three, INT_MAX, 1, 2, ""}},
    {"CodeBelowIntClamps", "-2147483649,1,2", Expected{Row::Three, INT_MIN, 1, 2, ""}},
    // glibc's atoi would wrap these two to 1000 and pick row 1.
    {"CodeBeyond32BitsClampsNotWraps", "4294968296,1,2", Expected{Row::Three, INT_MAX, 1, 2, ""}},
    {"NegativeCodeBeyond32BitsClamps", "-4294965296,1,2", Expected{Row::Three, INT_MIN, 1, 2, ""}},
    {"LongDigitRunClamps", "000000000000000000000000001000,1,2",
     Expected{Row::One, 1000, 1, 2, ""}},
    {"HugeCodeClamps", "99999999999999999999999999999999,1,2",
     Expected{Row::Three, INT_MAX, 1, 2, ""}},

    // The real rule.
    {"TrailingSpaceAfterReal", "1000,21.5 ,45 ", Expected{Row::One, 1000, 21.5, 45, ""}},
    {"UnitAfterReal", "1000,21.5C,45%", Expected{Row::One, 1000, 21.5, 45, ""}},
    {"LeadingWhiteSpaceBeforeReal", "1000, \t21.5,\n45", Expected{Row::One, 1000, 21.5, 45, ""}},
    {"FractionWithoutIntegerPart", "1000,.5,-.25", Expected{Row::One, 1000, 0.5, -0.25, ""}},
    {"FullStopWithoutFraction", "1000,5.,+7.", Expected{Row::One, 1000, 5, 7, ""}},
    {"FullStopAloneReadsZero", "1000,.,-.", Expected{Row::One, 1000, 0, 0, ""}},
    {"SignedExponents", "1000,25e-1,-0.5E+2", Expected{Row::One, 1000, 2.5, -50, ""}},
    {"ExponentWithoutDigitsIsNotRead", "1000,20e,5E+", Expected{Row::One, 1000, 20, 5, ""}},
    {"NegativeZeroKeepsItsSign", "1000,-0,-0.0", Expected{Row::One, 1000, -0.0, -0.0, ""}},
    // A decimal comma is a field separator: the humidity becomes 5.
    {"DecimalCommaSplitsTheReal", "1000,23,5,45", Expected{Row::One, 1000, 23, 5, "45"}},
    {"HexadecimalRealReadsZero", "1000,0x10,0X1p4", Expected{Row::One, 1000, 0, 0, ""}},
    {"InfinityReadsZero", "1000,inf,-INFINITY", Expected{Row::One, 1000, 0, 0, ""}},
    {"NanReadsZero", "1000,nan,NAN(1)", Expected{Row::One, 1000, 0, 0, ""}},
    {"NonNumericRealsReadZero", "1000,warm,e5", Expected{Row::One, 1000, 0, 0, ""}},
    {"OverflowGivesInfinity", "1000,1e400,-1e999", Expected{Row::One, 1000, kInf, -kInf, ""}},
    {"OverflowBySignificandAndExponent", "1000,99999e304,1000000000000000000000e300",
     Expected{Row::One, 1000, kInf, kInf, ""}},
    {"HugeExponentOverflows", "1000,1e99999999999999999999999,-1e+0000000000000000000000400",
     Expected{Row::One, 1000, kInf, -kInf, ""}},
    {"UnderflowGivesZero", "1000,1e-999,-1e-999", Expected{Row::One, 1000, 0, -0.0, ""}},
    {"UnderflowByFractionAndExponent", "1000,0.0000000001e-320,1000e-327",
     Expected{Row::One, 1000, 0, 0, ""}},
    {"ZeroWithHugeExponentIsZero", "1000,0e99999,0.000e-99999", Expected{Row::One, 1000, 0, 0, ""}},
    {"LargestAndSmallestDoubles", "1000,1.7976931348623157e308,4.9406564584124654e-324",
     Expected{Row::One, 1000, DBL_MAX, 4.9406564584124654e-324, ""}},
    {"DisplayedLargestDoubleIsPastTheRange", "1000,1.79769313486232e+308,-1.79769313486232e+308",
     Expected{Row::One, 1000, kInf, -kInf, ""}},

    // The time field and the split.
    {"CrLfKeptInTime", "1000,1,2,10:15\r\n", Expected{Row::One, 1000, 1, 2, "10:15\r\n"}},
    {"SpacesKeptInTime", "1000,1,2, 10 15 ", Expected{Row::One, 1000, 1, 2, " 10 15 "}},
    {"NonAsciiBytesKeptInTime", "1000,1,2,\xe6\x99\x82\xfe",
     Expected{Row::One, 1000, 1, 2, "\xe6\x99\x82\xfe"}},
    {"FifthFieldsChangeNothing", "2000,1,2,t,3000,9,9", Expected{Row::Two, 2000, 1, 2, "t"}},
    {"TrailingCommasAfterTime", "2000,1,2,t,,,", Expected{Row::Two, 2000, 1, 2, "t"}},
    {"TrailingCommaAfterHumidity", "2000,1,2,", Expected{Row::Two, 2000, 1, 2, ""}},

    // Fewer than three fields carry no reading.
    {"CodeAndTemperatureOnly", "1000,23.5", std::nullopt},
    {"CodeOnly", "1000", std::nullopt},
    {"TwoFieldsAmongCommas", ",1000,,23.5,", std::nullopt},
    {"OnlyCommas", ",,,,", std::nullopt},
    {"Empty", "", std::nullopt},
    {"WhiteSpaceOnly", " \r\n", std::nullopt},
};

// The parameter is a pair: the name of a number locale, then the case. The locale is applied in
// SetUp, before the test body decodes anything.
class DatagramTest : public testing::TestWithParam<std::tuple<const char*, Case>> {
  protected:
    // The decoder must read a full stop under a decimal comma too.
    void SetUp() override { m_locale.Apply(std::get<0>(GetParam())); }

  private:
    // A member rather than a local of SetUp, so that it lives until the test body has finished.
    NumberLocale m_locale;
};

// Same value and same sign, so that -0.0 is told from 0.0.
void ExpectSameReal(double actual, double expected) {
    // Compared exactly, without a tolerance. Infinities of the same sign are equal, while a NaN
    // equals nothing and would fail, so a text such as "nan" has to give a real zero.
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << actual;
}

// Decodes one text and compares field by field. For "2000,,18.25,60.5,,09:00:00" the empty pieces
// vanish, which leaves 2000, 18.25, 60.5 and 09:00:00, and the code 2000 gives row two.
TEST_P(DatagramTest, Decodes) {
    const Case& c = std::get<1>(GetParam());
    const std::optional<Reading> reading = DecodeReading(c.text);
    // Stops the test on a mismatch, because the lines below dereference both optionals. When both
    // are empty the return that follows ends the case as passed.
    ASSERT_EQ(reading.has_value(), c.reading.has_value());
    if (!reading) {
        return;
    }
    EXPECT_EQ(RowForCode(reading->code), c.reading->row);
    EXPECT_EQ(reading->code, c.reading->code);
    ExpectSameReal(reading->temperature, c.reading->temperature);
    ExpectSameReal(reading->humidity, c.reading->humidity);
    EXPECT_EQ(reading->time, c.reading->time);
    // The time is a view into the text, not a copy.
    if (!reading->time.empty()) {
        // Both ends of the view must lie within the bytes of the text. An empty time is left out,
        // as its pointer need not point into the text.
        EXPECT_GE(reading->time.data(), c.text.data());
        EXPECT_LE(reading->time.data() + reading->time.size(), c.text.data() + c.text.size());
    }
}

// Combine makes the full product: each locale is paired with each case, so a new line in the table
// adds as many tests as there are locales.
INSTANTIATE_TEST_SUITE_P(Table, DatagramTest,
                         testing::Combine(testing::ValuesIn(kNumberLocales),
                                          testing::ValuesIn(kCases)),
                         [](const testing::TestParamInfo<DatagramTest::ParamType>& test) {
                             // The locale goes in front because the case name alone would repeat
                             // for each locale, and GoogleTest demands unique names.
                             return LocaleTestName(std::get<0>(test.param)) + "_" +
                                    std::get<1>(test.param).name;
                         });

// The codes tried here are the direct neighbours of 1000 and 2000, their negatives, zero and both
// ends of int, where a range check or a dropped sign would show.
TEST(RowForCodeTest, OnlyTheTwoCodesHaveRowsOfTheirOwn) {
    EXPECT_EQ(RowForCode(1000), Row::One);
    EXPECT_EQ(RowForCode(2000), Row::Two);
    for (const int code : {0, -1000, -2000, 999, 1001, 1999, 2001, 3000, INT_MAX, INT_MIN}) {
        EXPECT_EQ(RowForCode(code), Row::Three) << code;
    }
}

TEST(SplitFieldsTest, StopsAfterTheFourthField) {
    // The leading comma and the double one give no field, so a, b, c and d fill the four places; e
    // and f are left unread.
    const Fields fields = SplitFields(",a,,b,c,d,e,f"sv);
    ASSERT_EQ(fields.count, 4u);
    EXPECT_EQ(fields.field[0], "a");
    EXPECT_EQ(fields.field[1], "b");
    EXPECT_EQ(fields.field[2], "c");
    EXPECT_EQ(fields.field[3], "d");
}

// Runs of commas at the start, in the middle and at the end must not count as fields: "a,,,b,"
// holds two. The empty text and commas alone hold none.
TEST(SplitFieldsTest, NeverGivesAnEmptyField) {
    for (const std::string_view text : {""sv, ","sv, ",,,"sv, "a,,"sv, ",,a"sv, "a,,,b,"sv}) {
        const Fields fields = SplitFields(text);
        for (std::size_t i = 0; i < fields.count; ++i) {
            EXPECT_FALSE(fields.field[i].empty()) << text;
        }
        // The places beyond the count must be empty too, so that a reader of the fourth field gets
        // an empty time when only three were found.
        for (std::size_t i = fields.count; i < fields.field.size(); ++i) {
            EXPECT_TRUE(fields.field[i].empty()) << text;
        }
    }
}

}  // namespace
}  // namespace reception
