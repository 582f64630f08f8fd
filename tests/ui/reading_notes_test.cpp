/*
 * Checks how a duration becomes the text of an age, with a table of ages around each change of
 * unit.
 */
#include "ui/reading_notes.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/cstring_printer.h"

namespace {

using namespace std::chrono_literals;

// Fractions of a unit are cut, never rounded up: 23h + 59min is still 23 hours.
TEST(ReadingNotes, AgeIsInTheLargestWholeUnit) {
    const struct {
        std::chrono::system_clock::duration age;
        const char16_t* text;
    } cases[] = {
        {0s, u"0秒前"},
        {999ms, u"0秒前"},
        {59s, u"59秒前"},
        {60s, u"1分前"},
        {3min + 59s, u"3分前"},
        {59min + 59s, u"59分前"},
        {1h, u"1時間前"},
        {23h + 59min, u"23時間前"},
        {24h, u"1日前"},
        {400 * 24h + 5h, u"400日前"},
        // A clock set back makes an arrival later than now.
        {-5s, u"0秒前"},
        {-3h, u"0秒前"},
    };
    for (const auto& c : cases) {
        // Printed in milliseconds, so a failure tells 999ms from 0s.
        EXPECT_EQ(AgeText(c.age), CString(c.text))
            << std::chrono::duration_cast<std::chrono::milliseconds>(c.age).count() << " ms";
    }
}

}  // namespace
