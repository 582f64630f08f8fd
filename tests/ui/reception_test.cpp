#include <gtest/gtest.h>

#include <QDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <string>
#include <string_view>

#include "tests/support/loopback.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/run_modal.h"
#include "tests/support/scoped_endpoint.h"
#include "ui/morvane_dlg.h"

namespace main_window {
namespace {

// The window on an endpoint of a port of the kernel's choosing, and a sender
// on 127.0.0.1.
class MainWindowReception : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(endpoint.Port(), 0);
        ASSERT_TRUE(sender.IsOpen());
    }

    void Send(std::string_view payload) {
        ASSERT_TRUE(sender.SendTo(endpoint.Port(), payload));
        ASSERT_TRUE(loopback::WaitReadable(endpoint.get()));
    }

    ScopedEndpoint endpoint{0};
    loopback::Sender sender;
    CMorvaneDlg dlg{nullptr, endpoint.get()};
};

TEST_F(MainWindowReception, StartButtonStartsOnePollTimer) {
    RunModal(dlg, [](QDialog& dialog) {
        ASSERT_EQ(PollTimer(dialog), nullptr);
        // Pressing again must not add a second timer: one tick per period.
        for (int press = 1; press <= 2; ++press) {
            Click(dialog, IDC_BUTTON_START);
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
        int row;                                // 1 to 3; 0 for a datagram that changes nothing
        std::array<std::string, 4> shown = {};  // code, temperature, humidity, time
    };
    const Step steps[] = {
        {"1000,23.5,45,10:15", 1, {"1000", "23.5", "45", "10:15"}},
        {"2000,23.456789,1e-5,10:16", 2, {"2000", "23.456789", "1e-05", "10:16"}},
        {"-1000,0.0,100.0,10:17", 3, {"-1000", "0", "100", "10:17"}},
        {"1000,-3.25,0,10:18", 1, {"1000", "-3.25", "0", "10:18"}},
        {"4000,12,34", 3, {"4000", "12", "34", ""}},
        // Oversized and empty datagrams are dropped without a trace.
        {std::string(300, '9'), 0},
        {"", 0},
    };
    RunModal(dlg, [&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        Texts expected = OpeningTexts();
        for (const Step& step : steps) {
            Send(step.payload);
            Tick(dialog);
            if (step.row != 0) {
                expected[kMessage] = step.payload;
                expected[kSender] = "127.0.0.1";
                const RowIds& ids = kRows[static_cast<std::size_t>(step.row - 1)];
                expected[ids.place] = step.shown[0];
                expected[ids.temp] = step.shown[1];
                expected[ids.humid] = step.shown[2];
                expected[ids.time] = step.shown[3];
            }
            EXPECT_EQ(ShownTexts(dialog), expected) << "after " << step.payload.substr(0, 40);
        }
    });
}

TEST_F(MainWindowReception, DatagramsSentBeforeTheStartComeOutOnePerTickOldestFirst) {
    const std::string_view sent[] = {"1000,1,1,first", "2000,2,2,second", "3000,3,3,third"};
    for (const std::string_view payload : sent) {
        Send(payload);
    }
    RunModal(dlg, [&](QDialog& dialog) {
        EXPECT_EQ(ShownTexts(dialog), OpeningTexts()) << "nothing is taken before the start";
        Click(dialog, IDC_BUTTON_START);
        for (const std::string_view payload : sent) {
            Tick(dialog);
            EXPECT_EQ(ControlText(dialog, kMessage), payload);
        }
        const Texts last = ShownTexts(dialog);
        Tick(dialog);
        EXPECT_EQ(ShownTexts(dialog), last) << "a tick with nothing waiting changes nothing";
        EXPECT_EQ(ControlText(dialog, kRows[0].time), "first");
        EXPECT_EQ(ControlText(dialog, kRows[1].time), "second");
        EXPECT_EQ(ControlText(dialog, kRows[2].time), "third");
    });
}

// A sender that repeats its reading, with the line end many senders put:
// the message field is not written again, so what the user selected in it
// to copy stays selected.
TEST_F(MainWindowReception, ARepeatedReadingLeavesTheMessageFieldAlone) {
    RunModal(dlg, [&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        Send("1000,23.5,45,10:15\r\n");
        Tick(dialog);
        auto* message = dialog.findChild<QPlainTextEdit*>(Name(kMessage));
        ASSERT_NE(message, nullptr);
        message->selectAll();
        Send("1000,23.5,45,10:15\r\n");
        Tick(dialog);
        EXPECT_TRUE(message->textCursor().hasSelection()) << "the field was written again";
    });
}

TEST_F(MainWindowReception, WhatTheWindowShowsReadsBackOnOk) {
    // Extreme forms of what the window writes, down to a datagram that
    // fills the whole receive buffer.
    const std::string sent[] = {
        "2000,1e-5,-0.000123456789012345,10:15",
        "-2147483648,1.79769313486232e+308,-1e-300,t",
        "1000,1,2," + std::string(256 - 9, 't'),
    };
    for (const std::string& payload : sent) {
        Send(payload);
    }
    const ModalRun run = RunModal(dlg, [&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        for (std::size_t tick = 0; tick < std::size(sent); ++tick) {
            Tick(dialog);
        }
        EXPECT_EQ(ControlText(dialog, kMessage).size(), 255U);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(run, Ended(IDOK)) << "a value the window wrote did not read back";
}

}  // namespace
}  // namespace main_window
