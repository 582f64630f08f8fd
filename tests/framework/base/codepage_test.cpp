/*
 * Checks how bytes become text under the character set that the environment names. Each test sets
 * LC_ALL, LC_CTYPE or LANG, asks UserCharset::Current() afresh and compares the converted text,
 * with U+FFFD standing for what cannot be read. The environment is shared by the whole process, so
 * ScopedEnv objects put it back when a test ends, even when an assertion leaves it early. Tests
 * that use the Japanese locales first assert that these are installed.
 */
#include "framework/base/codepage.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/case_name.h"
#include "tests/support/cstring_printer.h"
#include "tests/support/process_locale.h"

namespace {

using namespace std::literals;

// Puts one environment variable back as it was.
class ScopedEnv {
  public:
    // Sets the variable for the life of the object; a null value unsets it. The old value is
    // copied before the change, because the pointer from getenv may no longer hold it after
    // setenv.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        Set(value);
    }
    // A variable that was not set before is unset again, which differs from leaving it set to an
    // empty string.
    ~ScopedEnv() { Set(m_old ? m_old->c_str() : nullptr); }
    // A copy would restore the same variable a second time, possibly over a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Set(const char* value) const {
        if (value) {
            setenv(m_name, value, 1);
        } else {
            unsetenv(m_name);
        }
    }
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* m_name;
    // Empty when the variable was not set, as opposed to set to an empty string.
    std::optional<std::string> m_old;
};

// Asks the C library to build the locale and frees it at once. The process's own locale is not
// touched.
bool IsInstalled(const char* locale) {
    const locale_t handle = newlocale(LC_CTYPE_MASK, locale, nullptr);
    if (handle == nullptr) {
        return false;
    }
    freelocale(handle);
    return true;
}

// Builds the long input of a table case, here 1000 two-byte characters, that is 2000 bytes.
std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The same for the expected text, so that both sides of a case are written with the same count.
std::u16string Repeat(std::u16string_view piece, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Bytes and text are string objects, not pointers, so that a case can hold a zero byte in its
// middle.
struct ConversionCase {
    const char* name;
    const char* locale;
    std::string bytes;
    std::u16string text;
};

// Lets a failed test print the case's name in place of its raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(LocaleConversion, ConvertsFromEnvironmentCharset) {
    const ConversionCase& c = GetParam();
    ASSERT_TRUE(IsInstalled(c.locale)) << c.locale << " is missing: run tools/install-deps.sh";
    // LC_ALL outranks LC_CTYPE and LANG, so whatever the machine running the test has in those two
    // does not count.
    const ScopedEnv lcAll("LC_ALL", c.locale);

    // A bad byte costs only itself. In EUC-JP, B2 followed by 'A' is no character: B2 gives
    // U+FFFD, 'A' is read again on its own, and B2 B9 after it still gives 温.
    EXPECT_EQ(UserCharset::Current().ToText(c.bytes), CString(c.text));
}

// 温度 is B2B9 C5D9 in EUC-JP and E6B8A9 E5BAA6 in UTF-8.
const ConversionCase kConversions[] = {
    {"Utf8Japanese", "ja_JP.UTF-8", "1000,\xE6\xB8\xA9\xE5\xBA\xA6", u"1000,温度"},
    {"Utf8OutsideBmpIsSurrogatePair", "ja_JP.UTF-8", "\xF0\xA0\x80\x8B", u"\U0002000B"},
    {"Utf8LoneFf", "ja_JP.UTF-8",
     "a\xFF"
     "b",
     u"a\uFFFDb"},
    {"Utf8TruncatedAtEnd", "ja_JP.UTF-8", "abc\xE6\xB8", u"abc\uFFFD"},
    {"Utf8TruncatedInMiddle", "ja_JP.UTF-8", "\xE6\xB8,x", u"\uFFFD,x"},
    {"Utf8EncodedSurrogate", "ja_JP.UTF-8", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"Utf8Overlong", "ja_JP.UTF-8", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"EucJpBytesUnderUtf8", "ja_JP.UTF-8", "\xB2\xB9\xC5\xD9", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"EucJpJapanese", "ja_JP.EUC-JP", "1000,\xB2\xB9\xC5\xD9", u"1000,温度"},
    {"EucJpHalfWidthKana", "ja_JP.EUC-JP", "\x8E\xB1", u"ｱ"},
    {"EucJpJisX0212", "ja_JP.EUC-JP", "\x8F\xB0\xA1", u"丂"},
    {"EucJpLoneFf", "ja_JP.EUC-JP",
     "a\xFF"
     "b",
     u"a\uFFFDb"},
    {"EucJpTruncatedAtEnd", "ja_JP.EUC-JP", "abc\xB2", u"abc\uFFFD"},
    {"EucJpBadSecondByteKeepsIt", "ja_JP.EUC-JP",
     "\xB2"
     "A\xB2\xB9",
     u"\uFFFDA温"},
    {"EucJpLongTextIsNotCut", "ja_JP.EUC-JP", Repeat("\xB2\xB9", 1000), Repeat(u"温", 1000)},
    {"CReadsAscii", "C", "1000,23.5,45,10:15\r\n", u"1000,23.5,45,10:15\r\n"},
    {"CReadsUtf8", "C", "\xE6\xB8\xA9\xE5\xBA\xA6", u"温度"},
    {"CLoneFf", "C", "\xFF", u"\uFFFD"},
    {"PosixReadsUtf8", "POSIX", "\xE6\xB8\xA9", u"温"},
    {"EmbeddedZeroIsKept", "C", "a\0b"s, u"a\0b"s},
};

INSTANTIATE_TEST_SUITE_P(Table, LocaleConversion, testing::ValuesIn(kConversions), CaseName());

TEST(UserCharset, UninstalledLocaleReadsAsUtf8) {
    constexpr const char* kMissing = "zz_ZZ.EUC-JP";
    // The test means nothing if a machine happens to have this locale, so that is ruled out first.
    ASSERT_FALSE(IsInstalled(kMissing));
    const ScopedEnv lcAll("LC_ALL", kMissing);

    EXPECT_EQ(UserCharset::Current().ToText("\xE6\xB8\xA9\xE5\xBA\xA6"), CString(u"温度"));
    // The name asks for EUC-JP, yet the EUC-JP bytes of 温 come out as two bad bytes: the charset
    // part of a locale that is not installed has no effect.
    EXPECT_EQ(UserCharset::Current().ToText("\xB2\xB9"), CString(u"\uFFFD\uFFFD"));
}

TEST(UserCharset, LcCtypeAndLangCountWithoutLcAll) {
    ASSERT_TRUE(IsInstalled("ja_JP.EUC-JP"));
    // LC_ALL has to be unset here, or it would hide both of the variables under test.
    const ScopedEnv lcAll("LC_ALL", nullptr);
    {
        // The two disagree on purpose: 温 can come out only if LC_CTYPE is preferred to LANG.
        const ScopedEnv lcCtype("LC_CTYPE", "ja_JP.EUC-JP");
        const ScopedEnv lang("LANG", "C");
        EXPECT_EQ(UserCharset::Current().ToText("\xB2\xB9"), CString(u"温"));
    }
    {
        const ScopedEnv lcCtype("LC_CTYPE", nullptr);
        const ScopedEnv lang("LANG", "ja_JP.EUC-JP");
        EXPECT_EQ(UserCharset::Current().ToText("\xB2\xB9"), CString(u"温"));
    }
}

// The character set is kept between calls, but every change of any of the
// three variables is seen; each step changes one of them.
TEST(UserCharset, EachChangeOfTheEnvironmentIsSeen) {
    ASSERT_TRUE(IsInstalled("ja_JP.EUC-JP"));
    ASSERT_TRUE(IsInstalled("ja_JP.UTF-8"));
    // The steps below call setenv and unsetenv directly. These three objects give a known start
    // with all three unset, and restore the original values at the end.
    const ScopedEnv lcAll("LC_ALL", nullptr);
    const ScopedEnv lcCtype("LC_CTYPE", nullptr);
    const ScopedEnv lang("LANG", nullptr);
    struct Step {
        const char* variable;
        const char* value;
        bool eucJp;  // else UTF-8
    };
    // The steps build on one another and must keep their order. After LC_ALL is unset, LC_CTYPE
    // still says UTF-8, so setting LANG to EUC-JP changes nothing; unsetting LC_CTYPE next lets
    // that LANG through, and 温 is read.
    const Step steps[] = {
        {"LANG", "ja_JP.EUC-JP", true},     {"LANG", "ja_JP.UTF-8", false},
        {"LC_CTYPE", "ja_JP.EUC-JP", true}, {"LC_CTYPE", "ja_JP.UTF-8", false},
        {"LC_ALL", "ja_JP.EUC-JP", true},   {"LC_ALL", nullptr, false},
        {"LANG", "ja_JP.EUC-JP", false},  // LC_CTYPE still counts first
        {"LC_CTYPE", nullptr, true},        {"LC_ALL", "C", false},
        {"LC_ALL", "ja_JP.EUC-JP", true},   {"LC_ALL", "ja_JP.UTF-8", false},
    };
    for (const Step& step : steps) {
        if (step.value != nullptr) {
            setenv(step.variable, step.value, 1);
        } else {
            unsetenv(step.variable);
        }
        // 温 in EUC-JP; two bytes that are no UTF-8.
        EXPECT_EQ(UserCharset::Current().ToText("\xB2\xB9"),
                  CString(step.eucJp ? u"温" : u"\uFFFD\uFFFD"))
            << step.variable << "=" << (step.value != nullptr ? step.value : "(unset)");
    }
}

// A change of one of the three is seen however the environment holds others
// whose names begin or end alike, and wherever those stand in it.
TEST(UserCharset, VariablesOfLikeNamesHideNoChange) {
    ASSERT_TRUE(IsInstalled("ja_JP.EUC-JP"));
    ASSERT_TRUE(IsInstalled("ja_JP.UTF-8"));
    // With all three unset, each case's variable is new to the environment and is the only one of
    // them that counts.
    const ScopedEnv lcAll("LC_ALL", nullptr);
    const ScopedEnv lcCtype("LC_CTYPE", nullptr);
    const ScopedEnv lang("LANG", nullptr);
    struct Case {
        const char* alike;
        const char* variable;
    };
    const Case cases[] = {
        {"LANGUAGE", "LANG"},    {"LAN", "LANG"},     {"XLANG", "LANG"},
        {"LC_ALLX", "LC_ALL"},   {"LC_AL", "LC_ALL"}, {"LC_CTYPE_", "LC_CTYPE"},
        {"LC_CTYP", "LC_CTYPE"}, {"L", "LANG"},
    };
    for (const Case& c : cases) {
        // A variable that is new goes to the end of the environment: the
        // alike one comes first.
        const ScopedEnv alike(c.alike, "ja_JP.EUC-JP");
        const ScopedEnv real(c.variable, "ja_JP.EUC-JP");
        // This first call also gives the conversion something to keep, so the next one shows
        // whether the change is noticed.
        EXPECT_EQ(UserCharset::Current().ToText("\xB2\xB9"), CString(u"温")) << c.alike;
        // Set directly, leaving the alike variable at EUC-JP: mistaking that one for the real one
        // would still give 温. The object above unsets the variable again before the next case.
        setenv(c.variable, "ja_JP.UTF-8", 1);
        EXPECT_EQ(UserCharset::Current().ToText("\xB2\xB9"), CString(u"\uFFFD\uFFFD"))
            << c.variable << " changed beside " << c.alike;
    }
}

// The GUI toolkit sets the process's locale from the environment at start-up;
// what it is set to must not matter.
TEST(UserCharset, ProcessLocaleDoesNotMatter) {
    struct Case {
        const char* environment;
        std::string_view bytes;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"ja_JP.EUC-JP", "\xB2\xB9\xC5\xD9", u"温度"},
        {"ja_JP.UTF-8", "\xE6\xB8\xA9\xE5\xBA\xA6", u"温度"},
        {"C", "\xE6\xB8\xA9\xE5\xBA\xA6", u"温度"},
    };
    // Each process locale is tried with each environment, so the two disagree in most rounds, such
    // as a process in EUC-JP with an environment that asks for UTF-8.
    for (const char* process : {"de_DE.UTF-8", "C", "ja_JP.EUC-JP"}) {
        const ScopedProcessLocale processLocale(process);
        ASSERT_TRUE(processLocale.Applied()) << process << " is missing";
        for (const Case& c : cases) {
            const ScopedEnv lcAll("LC_ALL", c.environment);
            EXPECT_EQ(UserCharset::Current().ToText(c.bytes), CString(c.text))
                << "environment " << c.environment << ", process " << process;
        }
    }
}

}  // namespace
