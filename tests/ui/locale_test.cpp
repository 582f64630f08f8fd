#include <gtest/gtest.h>

#include <QDialog>
#include <array>
#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/process_locale.h"

// The window under each user locale the program is tried in: network bytes
// read in the locale's character set, numbers shown with a full stop, and
// the OK button reading back exactly what the window shows.
namespace main_window {
namespace {

struct LocaleCase {
    const char* name;
    const char* locale;
    // One datagram per row, rows 1 to 3, in the locale's character set.
    std::array<std::string, 3> sent;
    // Each row's code, temperature, humidity and time afterwards, in UTF-8;
    // the message field shows the text of the last datagram.
    std::array<RowTexts, 3> rows;
    std::string message;
};

void PrintTo(const LocaleCase& tested, std::ostream* os) {
    *os << tested.locale;
}

const LocaleCase kLocaleCases[] = {
    // A plain ASCII locale reads UTF-8, so bytes of another set are no characters.
    {"C",
     "C",
     {"1000,23.5,45,10:15", "2000,-0.5,1e-05,\xE6\x99\x82\xE5\x88\xBB",
      "3000,1,2,\xBB\xFE\xB9\xEF"},
     {{{"1000", "23.5", "45", "10:15"},
       {"2000", "-0.5", "1e-05", "時刻"},
       {"3000", "1", "2", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}}},
     "3000,1,2,\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"JapaneseUtf8",
     "ja_JP.UTF-8",
     {"1000,18.25,60.5,午前９時", "2000,0.0,100.0,ｱｲ", "3010,-40,0.5,\x81\x40"},
     {{{"1000", "18.25", "60.5", "午前９時"},
       {"2000", "0", "100", "ｱｲ"},
       {"3010", "-40", "0.5", "\xEF\xBF\xBD@"}}},
     "3010,-40,0.5,\xEF\xBF\xBD@"},
    // 午前 and half-width ｱ in EUC-JP; the UTF-8 bytes of 時 are a broken
    // two-byte character and two C1 controls there.
    {"JapaneseEucJp",
     "ja_JP.EUC-JP",
     {"1000,18.25,60.5,\xB8\xE1\xC1\xB0", "2000,1,2,\x8E\xB1", "3000,1,2,\xE6\x99\x82"},
     {{{"1000", "18.25", "60.5", "午前"},
       {"2000", "1", "2", "ｱ"},
       {"3000", "1", "2", "\xEF\xBF\xBD\xC2\x99\xC2\x82"}}},
     "3000,1,2,\xEF\xBF\xBD\xC2\x99\xC2\x82"},
    // A decimal comma in the user's locale changes nothing: a comma still
    // ends a field, and numbers show with a full stop.
    {"GermanUtf8",
     "de_DE.UTF-8",
     {"1000,23.5,45,10:15", "2000,23,5,45", "3000,-1.25e3,0.001,Gr\xC3\xBC\xC3\x9F\xE4"},
     {{{"1000", "23.5", "45", "10:15"},
       {"2000", "23", "5", "45"},
       {"3000", "-1250", "0.001", "Grüß\xEF\xBF\xBD"}}},
     "3000,-1.25e3,0.001,Grüß\xEF\xBF\xBD"},
};

class UserLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(UserLocale, ReadsItsCharacterSetShowsFullStopsAndReadsBackOnOk) {
    const LocaleCase& tested = GetParam();
    const ScopedUserLocale locale(tested.locale);
    ASSERT_TRUE(locale.Applied()) << tested.locale << " is not installed; `make test` generates it";
    Bench bench;

    Texts expected = OpeningTexts();
    ExpectMessage(expected, tested.message);
    for (const Row row : reception::kRows) {
        ExpectRow(expected, row, tested.rows[static_cast<std::size_t>(row)]);
    }

    const ModalRun run = bench.Run([&](QDialog& dialog) {
        bench.Start();
        for (const std::string& payload : tested.sent) {
            bench.SendAndTick(payload);
        }
        EXPECT_EQ(ShownTexts(dialog), expected);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(run, Ended(IDOK)) << "what the window showed did not read back";

    // Opened again, the window shows what OK read back into it.
    bench.Inspect([&](QDialog& dialog) {
        EXPECT_EQ(ShownTexts(dialog), expected) << "OK read back something else";
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, UserLocale, testing::ValuesIn(kLocaleCases), CaseName());

}  // namespace
}  // namespace main_window
