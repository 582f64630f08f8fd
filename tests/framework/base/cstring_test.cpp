/*
 * Checks CString's conversions between UTF-8 and UTF-16, in both directions for valid text and in
 * each direction for broken input. Nothing fails on bad input: U+FFFD takes the place of what
 * cannot be converted.
 */
#include "framework/base/cstring.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cstring_printer.h"

namespace {

using namespace std::literals;

TEST(CString, Utf8RoundTripsThroughUtf16) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"1000,23.5,45,10:15\r\n", u"1000,23.5,45,10:15\r\n"},
        {"受信開始 ℃ ％", u"受信開始 ℃ ％"},
        {"\xF0\xA0\x80\x8B", u"\U0002000B"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a\0b"s, u"a\0b"s},
    };
    for (const Case& c : cases) {
        const CString text = CString::FromUtf8(c.utf8);
        EXPECT_EQ(text, CString(c.utf16));
        EXPECT_EQ(text.ToUtf8(), c.utf8);
    }
}

// One U+FFFD for each longest start of a valid sequence, so that a bad byte
// never takes the good text after it with it.
TEST(CString, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\x80"
         "b",
         u"a\uFFFDb"},
        {"\xE6\xB8", u"\uFFFD"},
        {"\xE6\xB8"
         "A",
         u"\uFFFDA"},
        {"\xF0\x90\x80", u"\uFFFD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    // E6 B8 is the start of a three-byte sequence and gives one U+FFFD. In E0 80 AF, 80 may not
    // follow E0, so no two bytes belong together and each gives its own.
    for (const Case& c : cases) {
        EXPECT_EQ(CString::FromUtf8(c.utf8), CString(c.utf16)) << testing::PrintToString(c.utf8);
    }
}

// The literals are split because a hexadecimal escape would otherwise take the following 'b' as
// another digit.
TEST(CString, LoneSurrogateBecomesReplacementInUtf8) {
    EXPECT_EQ(CString(u"a\xD800"
                      "b")
                  .ToUtf8(),
              "a\uFFFD"
              "b");
    // Both halves are there but in the wrong order, so they form no pair and each is replaced.
    EXPECT_EQ(CString(u"\xDC00\xD800").ToUtf8(), "\uFFFD\uFFFD");
    EXPECT_EQ(CString(u"x\xD83D").ToUtf8(), "x\uFFFD");
}

}  // namespace
