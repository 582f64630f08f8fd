#include <gtest/gtest.h>

#include <QDialog>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/support/main_window_bench.h"
#include "tests/support/process_locale.h"

// Datagrams crafted to make the window show something other than what was
// sent, each after its own tick, in a UTF-8 locale.
namespace main_window {
namespace {

class ForeignText : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(locale.Applied()); }

    // One datagram, one tick, and what the window then shows in the
    // message box and in one control of the row it chose.
    struct Step {
        std::string payload;
        std::string message;
        int control;
        std::string shown;
    };
    void ShowEach(std::initializer_list<Step> steps) {
        bench.Run([&](QDialog& dialog) {
            bench.Start();
            for (const Step& step : steps) {
                SCOPED_TRACE(step.payload);
                bench.SendAndTick(step.payload);
                EXPECT_EQ(ControlText(dialog, kMessage), step.message);
                EXPECT_EQ(ControlText(dialog, step.control), step.shown);
            }
        });
    }

    const ScopedUserLocale locale{"C.UTF-8"};
    Bench bench;
};

TEST_F(ForeignText, LeadingByteOrderMarksAreNoMarksOfTheText) {
    const std::string feff = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
    const std::string fffe = "\xEF\xBF\xBE";  // U+FFFE
    const std::string standIn = "\xEF\xBF\xBD";
    ShowEach({
        // U+FFFE before the code makes it no number: row 3, code 0.
        {fffe + "1000,23.5,45,10:15", fffe + "1000,23.5,45,10:15", IdsOf(Row::Three).place, "0"},
        // U+FEFF takes no room: it shows as a stand-in.
        {"2000,1,2," + feff + "10:15", "2000,1,2," + standIn + "10:15", IdsOf(Row::Two).time,
         standIn + "10:15"},
        {"1000,1,2," + fffe + "10:15", "1000,1,2," + fffe + "10:15", IdsOf(Row::One).time,
         fffe + "10:15"},
    });
}

TEST_F(ForeignText, DirectionControlsShowAsStandInsAndReorderNothing) {
    const std::string rlo = "\xE2\x80\xAE";      // U+202E, right-to-left override
    const std::string standIn = "\xEF\xBF\xBD";  // U+FFFD
    ShowEach({
        // Would show "ko,54,9.99,0001"; the override also makes the code no
        // number.
        {rlo + "1000,99.9,45,ok", standIn + "1000,99.9,45,ok", IdsOf(Row::Three).place, "0"},
        // Would show "emit 10:15", a time that was never sent.
        {"1000,1,2," + rlo + "51:01 time", "1000,1,2," + standIn + "51:01 time",
         IdsOf(Row::One).time, standIn + "51:01 time"},
        {"2000,1,2,\xE2\x81\xA7x\xE2\x80\x8F", "2000,1,2," + standIn + "x" + standIn,
         IdsOf(Row::Two).time, standIn + "x" + standIn},
    });
}

// A temperature beyond the range of a double is infinity, as the C library
// reads it, and the OK button reads back what the window then shows.
TEST_F(ForeignText, TemperaturesBeyondTheRangeShowAsInfinityAndReadBack) {
    for (const std::string_view payload : {"1000,1e400,5,t", "2000,-1e400,1e999,t"}) {
        bench.Send(payload);
    }
    const ModalRun run = bench.Run([&](QDialog& dialog) {
        bench.Start();
        for (int tick = 0; tick < 2; ++tick) {
            bench.Tick();
        }
        EXPECT_EQ(ControlText(dialog, IdsOf(Row::One).temp), "inf");
        EXPECT_EQ(ControlText(dialog, IdsOf(Row::Two).temp), "-inf");
        EXPECT_EQ(ControlText(dialog, IdsOf(Row::Two).humid), "inf");
        Click(dialog, IDOK);
    });
    EXPECT_FALSE(run.leftOpen) << "the window's own infinity did not read back";
    EXPECT_EQ(run.result, IDOK);
}

}  // namespace
}  // namespace main_window
