#include "app/morvane_app.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "reception/endpoint.h"
#include "tests/support/captured_stderr.h"
#include "tests/support/case_name.h"
#include "tests/support/dialog_endings.h"
#include "tests/support/loopback.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/modal_loop.h"
#include "tests/support/needs.h"
#include "tests/support/port_notice.h"
#include "tests/support/tool_tips.h"
#include "tests/support/watchdog.h"

namespace main_window {
namespace {

constexpr const char* kReading = "1000,23.5,45,10:15";

// The line a program started from a terminal writes there when its port is
// taken, named as it was started.
std::string TakenPortLine() {
    return std::string(program_invocation_short_name) +
           ": UDP port 50001 is already in use by another program; "
           "this window will show no readings\n";
}

// The tooltip and the description of a control of the window, read as the
// pointer passes over it.
std::pair<QString, QString> NoticeOf(QWidget& window, int id) {
    QWidget* control = Control(window, id);
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << id;
        return {};
    }
    std::pair<QString, QString> notice{ShownToolTip(*control), control->accessibleDescription()};
    PointerLeaves(*control);
    return notice;
}

// Whether this process could bind the reading port right now.
bool ReadingPortIsFree() {
    const winsock::SOCKET probe = reception::OpenEndpoint(reception::kReadingPort);
    const bool bound = loopback::LocalPort(probe) == reception::kReadingPort;
    reception::CloseEndpoint(probe);
    return bound;
}

// Ticks until the first row shows the reading, a bounded number of times:
// the datagram may still be on its way through the loopback interface.
void TickUntilRowOneShows(QWidget& window, const std::string& code) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Tick(window);
        if (ControlText(window, IdsOf(Row::One).place) == code) {
            return;
        }
        QThread::msleep(10);
    }
    ADD_FAILURE() << "the reading never showed";
}

class ProgramLife : public testing::TestWithParam<DialogEnding> {};

TEST_P(ProgramLife, ShowsReadingsOnTheReadingPortAndClosesTheSocketAfterTheWindow) {
    if (!ReadingPortIsFree()) {
        END_TEST_FOR_LACK_OF("a free UDP port " << reception::kReadingPort
                                                << ": another program holds it");
    }
    CMorvaneApp app;
    const loopback::Sender sender;
    ASSERT_TRUE(sender.IsOpen());
    bool sawWindow = false;
    const Watchdog watchdog;
    const ExpectModal<QDialog> inWindow([&](QDialog& window) {
        sawWindow = IsMainWindow(&window);
        ASSERT_TRUE(sawWindow);
        EXPECT_FALSE(ReadingPortIsFree()) << "the program holds the port while its window is open";
        // The desktop matches the window to the program's desktop entry by this name.
        EXPECT_EQ(QGuiApplication::desktopFileName(), "org.morvanetic.Morvanetic");
        // The port is open: its label tells nothing beyond its text.
        EXPECT_EQ(NoticeOf(window, IDC_STATIC_PORT), std::pair(QString(), QString()));
        Click(window, IDC_BUTTON_START);
        EXPECT_EQ(NoticeOf(window, IDC_BUTTON_START).first, "受信中: 2秒ごとに1件");
        ASSERT_TRUE(sender.SendTo(reception::kReadingPort, kReading));
        TickUntilRowOneShows(window, "1000");
        EXPECT_EQ(ControlText(window, kMessage), kReading);
        GetParam().end(window);
        EXPECT_FALSE(window.isVisible());
    });
    const CapturedStderr terminal;
    EXPECT_FALSE(app.InitInstance()) << "the program ends without a message loop";
    EXPECT_TRUE(sawWindow);
    EXPECT_TRUE(ReadingPortIsFree()) << "the socket is closed once the window has closed";
    EXPECT_EQ(terminal.Text().find(": UDP port"), std::string::npos)
        << "a free port is no failure: " << terminal.Text();
}

// Every way of ending the window ends the program.
INSTANTIATE_TEST_SUITE_P(ClosedBy, ProgramLife, testing::ValuesIn(DialogEndings(kMessage)),
                         CaseName());

TEST(ProgramOnATakenPort, OpensTheWindowWhichNeverShowsAReading) {
    const winsock::SOCKET holder = reception::OpenEndpoint(reception::kReadingPort);
    if (loopback::LocalPort(holder) != reception::kReadingPort) {
        reception::CloseEndpoint(holder);
        END_TEST_FOR_LACK_OF("a free UDP port " << reception::kReadingPort
                                                << ": another program holds it");
    }
    CMorvaneApp app;
    const loopback::Sender sender;
    ASSERT_TRUE(sender.IsOpen());
    bool sawWindow = false;
    const Watchdog watchdog;
    const ExpectModal<QDialog> inWindow([&](QDialog& window) {
        sawWindow = IsMainWindow(&window);
        ASSERT_TRUE(sawWindow);
        // Hovering the port label says why nothing will come; so does the
        // start button once pressed.
        EXPECT_EQ(NoticeOf(window, IDC_STATIC_PORT), std::pair(kPortInUseShown, kPortInUse));
        Click(window, IDC_BUTTON_START);
        EXPECT_EQ(NoticeOf(window, IDC_BUTTON_START), std::pair(kPortInUseShown, kPortInUse));
        ASSERT_TRUE(sender.SendTo(reception::kReadingPort, kReading));
        // The datagram has arrived, at the port's holder.
        ASSERT_TRUE(loopback::WaitReadable(holder));
        for (int tick = 0; tick < 3; ++tick) {
            Tick(window);
        }
        EXPECT_EQ(ShownTexts(window), OpeningTexts());
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    });
    const CapturedStderr terminal;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(sawWindow);
    reception::CloseEndpoint(holder);
    // Said before the window opens, once.
    const std::string said = terminal.Text();
    const std::size_t line = said.find(TakenPortLine());
    EXPECT_NE(line, std::string::npos) << said;
    EXPECT_TRUE(line == 0 || said[line - 1] == '\n') << said;
    EXPECT_EQ(said.find(": UDP port", line + TakenPortLine().size()), std::string::npos) << said;
}

}  // namespace
}  // namespace main_window
