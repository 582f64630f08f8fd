#include "framework/base/stand_ins.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The message's first three fields are numbers.
constexpr std::size_t kNumberFields = 3;

struct Case {
    std::u16string_view sent, shown;
};

void ExpectShown(const Case (&cases)[], std::size_t count, std::size_t valueFields) {
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(WithStandIns(cases[i].sent, valueFields), cases[i].shown);
    }
}

// Texts that showed as another reading than the one decoded.
TEST(StandIns, NothingHidesInTheNumberFields) {
    const Case cases[] = {
        // Showed as "2000,18.25,60,10:15"; temperature 1 and humidity 6.
        {u"2000,1\u00AD8.25,6\u20630,10:15", u"2000,1\uFFFD8.25,6\uFFFD0,10:15"},
        // Showed as "1000,23.5,45,10:15"; row 3, code 0.
        {u"\uFEFF1000,2\u200B3.5,4\u20605,1\u200D0:15",
         u"\uFFFD1000,2\uFFFD3.5,4\uFFFD5,1\uFFFD0:15"},
        // Away from digits, joiners in a number field still show: the code
        // reads 0 and the temperature 1.
        {u" \u200D 1000,1e\u200D+3,x\uFE0Fy", u" \uFFFD 1000,1e\uFFFD+3,x\uFFFDy"},
        // Past the third field a joiner between letters keeps its effect.
        {u"a\u200Db,,c\u200Cd,e\uFE0Ff,g\u200Dh,i\u200Cj",
         u"a\uFFFDb,,c\uFFFDd,e\uFFFDf,g\u200Dh,i\u200Cj"},
    };
    ExpectShown(cases, std::size(cases), kNumberFields);
}

// Each kind of invisible character, between two digits anywhere: one
// stand-in each, however many units it takes.
TEST(StandIns, EachInvisibleCharacterBesideADigitShowsAsOneStandIn) {
    const std::u16string_view invisibles[] = {
        u"\u00AD", u"\u034F",     u"\u061C",     u"\u115F",     u"\u17B4",     u"\u180B",
        u"\u180E", u"\u200B",     u"\u200C",     u"\u200D",     u"\u200E",     u"\u202E",
        u"\u2060", u"\u2062",     u"\u2064",     u"\u2065",     u"\u2067",     u"\u206A",
        u"\u206F", u"\u3164",     u"\uFE00",     u"\uFE0F",     u"\uFEFF",     u"\uFFA0",
        u"\uFFF9", u"\U0001D173", u"\U000E0001", u"\U000E0041", u"\U000E0100", u"\U000E0FFF",
    };
    for (const std::u16string_view invisible : invisibles) {
        SCOPED_TRACE(static_cast<unsigned>(invisible[0]));
        const std::u16string time = u"1" + std::u16string(invisible) + u"0:15";
        EXPECT_EQ(WithStandIns(time), u"1\uFFFD0:15");
        EXPECT_EQ(WithStandIns(u"1000,23.5,45," + time, kNumberFields),
                  u"1000,23.5,45,1\uFFFD0:15");
    }
}

// In a time or a note, joiners between letters and emoji keep their effect;
// every other invisible character shows, and so does a joiner next to a
// digit or a comma, past any other joiners.
TEST(StandIns, JoinersAwayFromDigitsAndCommasKeepTheirEffect) {
    const Case cases[] = {
        {u"\U0001F468\u200D\U0001F469 \u2764\uFE0F", u"\U0001F468\u200D\U0001F469 \u2764\uFE0F"},
        {u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
         u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
        {u"\u2764\U000E0100", u"\u2764\U000E0100"},
        {u"a\u00ADb c\u2060d", u"a\uFFFDb c\uFFFDd"},
        {u"12\u200D\uFE0Fa", u"12\uFFFD\uFFFDa"},
        {u"a\u200D\u200C,b", u"a\uFFFD\uFFFD,b"},
        {u"\u200Dx", u"\u200Dx"},
        {u"x\U000E0041\U000E007Fy", u"x\uFFFD\uFFFDy"},
    };
    ExpectShown(cases, std::size(cases), 0);
}

// Spaces, tabs, line breaks, other format-like characters that show, and
// lone surrogate halves cross as they are.
TEST(StandIns, EverythingElseShowsAsSent) {
    const std::u16string_view text =
        u"1 "
        u"\t\r\n\u2028\u2029\u00A0\u3000\u200A\u2800\uFFFC\uFFFD\uFFFE\u05D0\u0661\0\xD83D,\xDE00x";
    EXPECT_EQ(WithStandIns(text, kNumberFields), text);
    EXPECT_EQ(WithStandIns(text), text);
}

TEST(StandIns, DigitsOfEveryScriptCount) {
    for (const char32_t digit : {U'0', U'9', U'\u0663', U'\u0967', U'\uFF15', U'\U0001D7CE',
                                 U'\U0001D7FF', U'\U0001FBF9'}) {
        EXPECT_TRUE(IsDecimalDigit(digit)) << static_cast<unsigned>(digit);
    }
    for (const char32_t other :
         {U'/', U':', U'a', U'\u00B2', U'\u2460', U'\u3007', U'\U0001FBFA'}) {
        EXPECT_FALSE(IsDecimalDigit(other)) << static_cast<unsigned>(other);
    }
}

}  // namespace
