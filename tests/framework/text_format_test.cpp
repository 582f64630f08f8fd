#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <chrono>

#include "framework/local_time.h"
#include "framework/string_resource.h"
#include "test_resources.h"
#include "tests/support/cstring_printer.h"
#include "tests/support/qt_locale.h"

namespace {

TEST(TextFormatTest, StringOfTheResourcesTakesItsTexts) {
    CString text;
    AfxFormatString2(text, IDS_TEST_FORMAT, u"eins", u"zwei");
    EXPECT_EQ(text, CString(u"zwei nach eins, %3 bleibt, 100%"));
    // What a text brings along is not replaced again.
    AfxFormatString2(text, IDS_TEST_FORMAT, u"%2", u"%1");
    EXPECT_EQ(text, CString(u"%1 nach %2, %3 bleibt, 100%"));
    AfxFormatString1(text, IDS_TEST_FORMAT, u"eins");
    EXPECT_EQ(text, CString(u"%2 nach eins, %3 bleibt, 100%"));
    AfxFormatString1(text, IDS_TEST_MISSING_STRING, u"eins");
    EXPECT_EQ(text, CString());
}

// One form per line: numbers only, a four-digit year, the locale's order.
TEST(LocalTimeTest, NumericDateInTheLocalesOrderThenTheTimeWithSeconds) {
    const struct {
        QLocale locale;
        const char16_t* shown;
    } cases[] = {
        // The C locale's short form names the month in English.
        {QLocale::c(), u"2026-12-22 10:15:02"},
        {QLocale(QLocale::Japanese, QLocale::Japan), u"2026/12/22 10:15:02"},
        {QLocale(QLocale::English, QLocale::UnitedStates), u"12/22/2026 10:15:02 AM"},
        {QLocale(QLocale::German, QLocale::Germany), u"22.12.2026 10:15:02"},
        // The seconds take the separator of the minutes.
        {QLocale(QLocale::Finnish, QLocale::Finland), u"22.12.2026 10.15.02"},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), u"2026. 12. 22. 오전 10:15:02"},
    };
    // Local time, and a part of a second that is dropped, not rounded.
    const QDateTime local(QDate(2026, 12, 22), QTime(10, 15, 2, 999));
    const std::chrono::system_clock::time_point time(
        std::chrono::milliseconds(local.toMSecsSinceEpoch()));
    for (const auto& c : cases) {
        const ScopedQtLocale locale(c.locale);
        EXPECT_EQ(FormatLocalTime(time), CString(c.shown)) << c.locale.name().toStdString();
    }
}

}  // namespace
