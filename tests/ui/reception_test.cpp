/*
 * Follows datagrams from the socket to the window's fields and, on OK, back out of them. A press
 * of the start button creates the poll timer, so each test presses it before the first tick. From
 * then on a tick takes at most one waiting datagram, and the tests compare what the window shows
 * after it with what was sent. Datagrams sent earlier wait their turn.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/main_window_bench.h"

namespace main_window {
namespace {

class MainWindowReception : public testing::Test {
  protected:
    Bench bench;
};

TEST_F(MainWindowReception, StartButtonStartsOnePollTimer) {
    bench.Run([](QDialog& dialog) {
        ASSERT_EQ(PollTimer(dialog), nullptr);
        // Pressing again must not add a second timer: one tick per period.
        for (int press = 1; press <= 2; ++press) {
            Click(dialog, IDC_BUTTON_START);
            // Looked up by name and counted whether active or not, so a second press that stopped
            // the old timer and left it beside a new one would fail too.
            const QList<QTimer*> timers = dialog.findChildren<QTimer*>(Name(kPollTimer));
            ASSERT_EQ(timers.size(), 1) << "press " << press;
            EXPECT_TRUE(timers.front()->isActive()) << "press " << press;
            EXPECT_EQ(timers.front()->interval(), 2000) << "press " << press;
            EXPECT_FALSE(timers.front()->isSingleShot()) << "press " << press;
        }
    });
}

TEST_F(MainWindowReception, EachTickShowsItsReadingInItsRowOnly) {
    struct Step {
        std::string payload;
        std::optional<Row> row;  // none for a datagram that changes nothing
        RowTexts shown = {};
    };
    // The steps build on each other: the fourth overwrites row one while rows two and three keep
    // their texts, and the fifth, which has no time, must clear the 10:17 that the third left in
    // row three.
    const Step steps[] = {
        {"1000,23.5,45,10:15", Row::One, {"1000", "23.5", "45", "10:15"}},
        {"2000,23.456789,1e-5,10:16", Row::Two, {"2000", "23.456789", "1e-05", "10:16"}},
        {"-1000,0.0,100.0,10:17", Row::Three, {"-1000", "0", "100", "10:17"}},
        {"1000,-3.25,0,10:18", Row::One, {"1000", "-3.25", "0", "10:18"}},
        {"4000,12,34", Row::Three, {"4000", "12", "34", ""}},
        // Oversized and empty datagrams are dropped without a trace.
        {std::string(300, '9'), std::nullopt},
        {"", std::nullopt},
    };
    bench.Run([&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        // Carried from step to step and changed only for the row a step names, so comparing all
        // texts also catches a write to another row.
        Texts expected = OpeningTexts();
        for (const Step& step : steps) {
            bench.SendAndTick(step.payload);
            // Without a row the expectation stays as it was, so after the last two steps the
            // message must still be "4000,12,34".
            if (step.row) {
                ExpectMessage(expected, step.payload);
                ExpectRow(expected, *step.row, step.shown);
            }
            EXPECT_EQ(ShownTexts(dialog), expected) << "after " << step.payload.substr(0, 40);
        }
    });
}

TEST_F(MainWindowReception, DatagramsSentBeforeTheStartComeOutOnePerTickOldestFirst) {
    const std::string_view sent[] = {"1000,1,1,first", "2000,2,2,second", "3000,3,3,third"};
    for (const std::string_view payload : sent) {
        bench.Send(payload);
    }
    bench.Run([&](QDialog& dialog) {
        EXPECT_EQ(ShownTexts(dialog), OpeningTexts()) << "nothing is taken before the start";
        Click(dialog, IDC_BUTTON_START);
        for (const std::string_view payload : sent) {
            Tick(dialog);
            EXPECT_EQ(ControlText(dialog, kMessage), payload);
        }
        // All three datagrams are taken by now, so the next tick finds none; the rows must then
        // still hold one reading each.
        const Texts last = ShownTexts(dialog);
        Tick(dialog);
        EXPECT_EQ(ShownTexts(dialog), last) << "a tick with nothing waiting changes nothing";
        EXPECT_EQ(ControlText(dialog, IdsOf(Row::One).time), "first");
        EXPECT_EQ(ControlText(dialog, IdsOf(Row::Two).time), "second");
        EXPECT_EQ(ControlText(dialog, IdsOf(Row::Three).time), "third");
    });
}

// A sender that repeats its reading, with the line end many senders put:
// the message field is not written again, so what the user selected in it
// to copy stays selected.
TEST_F(MainWindowReception, ARepeatedReadingLeavesTheMessageFieldAlone) {
    bench.Run([&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        bench.SendAndTick("1000,23.5,45,10:15\r\n");
        auto* message = dialog.findChild<QPlainTextEdit*>(Name(kMessage));
        ASSERT_NE(message, nullptr);
        // The selection serves as the probe: setting the field's text anew would drop it, even if
        // the text were the same.
        message->selectAll();
        bench.SendAndTick("1000,23.5,45,10:15\r\n");
        EXPECT_TRUE(message->textCursor().hasSelection()) << "the field was written again";
    });
}

// The three codes go to rows two, three and one, so all three readings are still on display when
// OK reads the fields back.
TEST_F(MainWindowReception, WhatTheWindowShowsReadsBackOnOk) {
    // Extreme forms of what the window writes, down to a datagram that
    // fills the whole receive buffer.
    const std::string sent[] = {
        "2000,1e-5,-0.000123456789012345,10:15",
        "-2147483648,1.79769313486232e+308,-1e-300,t",
        "1000,1,2," + std::string(256 - 9, 't'),
    };
    for (const std::string& payload : sent) {
        bench.Send(payload);
    }
    const ModalRun run = bench.Run([&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        for (std::size_t tick = 0; tick < std::size(sent); ++tick) {
            Tick(dialog);
        }
        // The last datagram is 9 + 247 = 256 bytes, yet 255 characters show: its final byte is
        // left out.
        EXPECT_EQ(ControlText(dialog, kMessage).size(), 255U);
        Click(dialog, IDOK);
    });
    // Ending with IDOK is the proof: the run has to finish through the OK button with these values
    // in the fields.
    EXPECT_EQ(run, Ended(IDOK)) << "a value the window wrote did not read back";
}

// Copy in the message field gives the text as it came.
TEST_F(MainWindowReception, CopiedMessageIsTheDatagramsText) {
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.SendAndTick("1000,23.5,45,10:15");
        EXPECT_EQ(bench.CopyMessage(), "1000,23.5,45,10:15");
    });
}

}  // namespace
}  // namespace main_window
