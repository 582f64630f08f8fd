#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QHelpEvent>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <chrono>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/process_locale.h"
#include "tests/support/qt_locale.h"
#include "tests/support/qt_printers.h"
#include "tests/support/timers.h"
#include "tests/support/tool_tips.h"

// A tooltip open over a value: it follows the value and the clock while it
// stays, closes as a user closes it, costs no timer while none is open, and
// fits the screen whatever the value; the dates it gives are in one form.
namespace main_window {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

// The window's timers that run now.
std::vector<QTimer*> RunningTimers(const QWidget& window) {
    std::vector<QTimer*> running;
    for (QTimer* timer : window.findChildren<QTimer*>()) {
        if (timer->isActive()) {
            running.push_back(timer);
        }
    }
    return running;
}

bool ToolTipCloses() {
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
}

class OpenToolTip : public testing::Test {
  protected:
    // Fires the timer that a tooltip runs while it is open; fails the test
    // when there is not exactly one beside the poll timer.
    void AgeTicks() {
        std::vector<QTimer*> running = RunningTimers(bench.Window());
        std::erase(running, PollTimer(bench.Window()));
        ASSERT_EQ(running.size(), 1U) << "timers running beside the poll timer";
        Fire(*running.front());
    }

    const ScopedQtLocale dates{QLocale(QLocale::Japanese, QLocale::Japan)};
    Bench bench;
};

// Hovered and left alone, a value's tooltip tells of a new reading for it as
// the reading shows, and its age moves on; the message's shows the new text.
TEST_F(OpenToolTip, FollowsANewReadingAndTheClock) {
    const std::string longer = "1000,77.7,45," + std::string(150, 'n');
    const struct {
        const char* name;
        int id;
        QString after;  // what follows the arrival line once the second reading shows
    } cases[] = {
        {"Temperature", IDC_STATIC_TEMP1, ""},
        {"Message", kMessage, QString::fromStdString(longer)},
    };
    for (const auto& c : cases) {
        bench.Deliver("1000,23.5,45,10:15", kMorning);
        bench.Deliver(longer, kMorning + 20s);
        Bench::SetNow(kMorning + 4s);
        bench.Run([&](QDialog&) {
            bench.Start();
            bench.Tick();
            QString shown = bench.OpenToolTip(c.id).text;
            EXPECT_EQ(shown, "受信: 2026/12/22 10:15:02（4秒前）") << c.name;

            // The pointer rests; the clock moves on.
            Bench::SetNow(kMorning + 9s);
            AgeTicks();
            EXPECT_EQ(OpenToolTipText(), "受信: 2026/12/22 10:15:02（9秒前）") << c.name;

            // A new reading for it comes with the next tick.
            Bench::SetNow(kMorning + 23s);
            bench.Tick();
            EXPECT_EQ(bench.Text(IDC_STATIC_TEMP1), "77.7");
            shown = OpenToolTipText();
            EXPECT_EQ(shown.remove(u'\n'), "受信: 2026/12/22 10:15:22（3秒前）" + c.after)
                << c.name;
            bench.Leave();
        });
    }
}

// It stays while the pointer rests, and closes when the pointer leaves. Esc
// closes it and ends nothing; it then stays closed, through hovering and
// ticks, until the pointer has left. With none open, Esc ends the window.
TEST_F(OpenToolTip, ClosesAsTheUserClosesItAndEscEndsTheWindowOnlyWithNoneOpen) {
    bench.Deliver("1000,23.5,45,10:15", kMorning);
    bench.Deliver("1000,1,2,3", kMorning + 1s);
    Bench::SetNow(kMorning + 3s);
    const ModalRun run = bench.Run([&](QDialog& window) {
        bench.Start();
        bench.Tick();
        ASSERT_FALSE(bench.OpenToolTip(IDC_STATIC_TEMP1).text.isEmpty());
        bench.Leave();
        EXPECT_TRUE(ToolTipCloses()) << "the pointer left";

        ASSERT_FALSE(bench.OpenToolTip(IDC_STATIC_TEMP1).text.isEmpty());
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(window.isVisible()) << "Esc over a tooltip ended the window";
        EXPECT_TRUE(ToolTipCloses()) << "Esc";
        QWidget& temperature = bench.ControlOf(IDC_STATIC_TEMP1);
        const QPoint inside = temperature.rect().center();
        QHelpEvent rest(QEvent::ToolTip, inside, temperature.mapToGlobal(inside));
        QApplication::sendEvent(&temperature, &rest);
        bench.Tick();
        EXPECT_EQ(bench.Text(IDC_STATIC_TEMP1), "1");
        EXPECT_FALSE(QToolTip::isVisible()) << "reopened before the pointer left";
        EXPECT_EQ(bench.ToolTipOf(IDC_STATIC_TEMP1), "受信: 2026/12/22 10:15:03（2秒前）")
            << "once the pointer has left and come back";

        bench.Leave();
        ASSERT_TRUE(ToolTipCloses());
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(run, Ended(IDCANCEL));
}

// Before 「受信開始」 nothing runs, after it the poll timer alone; an open
// tooltip adds its own for as long as it is open.
TEST_F(OpenToolTip, RunsATimerOnlyWhileOpen) {
    bench.Deliver("1000,23.5,45,10:15", kMorning);
    bench.Run([&](QDialog& window) {
        EXPECT_TRUE(RunningTimers(window).empty());
        bench.Start();
        bench.Tick();
        EXPECT_EQ(RunningTimers(window), std::vector{PollTimer(window)});
        ASSERT_FALSE(bench.OpenToolTip(kMessage).text.isEmpty());
        EXPECT_EQ(RunningTimers(window).size(), 2U);
        bench.Leave();
        EXPECT_EQ(RunningTimers(window), std::vector{PollTimer(window)});
    });
}

// Whatever a sender puts in a field, its tooltip opens within the screen and
// keeps every character and every blank line.
TEST_F(OpenToolTip, FitsTheScreenAndKeepsBlankLines) {
    const QString arrival = "受信: 2026/12/22 10:15:02（3秒前）";
    const struct {
        const char* name;
        std::string payload;
        int id;
    } cases[] = {
        {"tabs", std::string(200, '\t') + "END", kMessage},
        {"long run", "1000,1,2," + std::string(240, 'w'), IDC_STATIC_TIME1},
        {"wide characters", "1000,1,2," + std::string(80, ' ') + "時刻時刻時刻時刻時刻時刻時刻",
         IDC_STATIC_TIME1},
        {"blank lines", "1000,1,2,\n\n\n10:15", IDC_STATIC_TIME1},
    };
    Bench::SetNow(kMorning + 3s);
    for (const auto& c : cases) {
        bench.Deliver(c.payload, kMorning);
        bench.Run([&](QDialog&) {
            bench.Start();
            bench.Tick();
            const Bench::ToolTip tip = bench.OpenToolTip(c.id);
            EXPECT_LE(tip.size.width(), tip.screen.width()) << c.name;
            EXPECT_LE(tip.size.height(), tip.screen.height()) << c.name;
            const QString whole = QString::fromStdString(bench.Text(c.id));
            QString unbroken = tip.text;
            EXPECT_EQ(unbroken.remove(u'\n'), arrival + QString(whole).remove(u'\n')) << c.name;
            bench.Leave();
        });
    }
    bench.Deliver("1000,1,2,\n\n\n10:15", kMorning);
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        EXPECT_EQ(bench.ToolTipOf(IDC_STATIC_TIME1), arrival + "\n\n\n\n10:15");
        bench.Leave();
    });
    // More lines than the screen holds: those that fit, the last of which
    // counts the rest.
    bench.Deliver("1000,1,2," + std::string(200, '\n') + "X", kMorning);
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        const Bench::ToolTip tip = bench.OpenToolTip(IDC_STATIC_TIME1);
        EXPECT_LE(tip.size.height(), tip.screen.height());
        const QStringList lines = tip.text.split(u'\n');
        ASSERT_GT(lines.size(), 10);
        // The arrival line and 201 of the time, less those shown before the count.
        EXPECT_EQ(lines.back(), QString("…ほか%1行").arg(202 - (lines.size() - 1)));
        bench.Leave();
    });
}

// One form per line: numeric, a four-digit year, in the order of the user's
// locale, then the time with its seconds.
struct DateCase {
    const char* name;
    const char* locale;
    QString shown;
};

void PrintTo(const DateCase& tested, std::ostream* os) {
    *os << tested.locale;
}

const DateCase kDateCases[] = {
    {"C", "C", "2026-12-22 10:15:02"},
    {"Japanese", "ja_JP.UTF-8", "2026/12/22 10:15:02"},
    {"German", "de_DE.UTF-8", "22.12.2026 10:15:02"},
    {"AmericanEnglish", "en_US.UTF-8", "12/22/2026 10:15:02 AM"},
};

class ArrivalDate : public testing::TestWithParam<DateCase> {};

TEST_P(ArrivalDate, IsNumericWithTheYearInFullInTheLocalesOrder) {
    const DateCase& tested = GetParam();
    const ScopedUserLocale user(tested.locale);
    ASSERT_TRUE(user.Applied()) << tested.locale << " is not installed; `make test` generates it";
    // The toolkit takes its locale from the user's as it starts.
    const ScopedQtLocale dates{QLocale(QString::fromLatin1(tested.locale).section(u'.', 0, 0))};
    Bench bench;
    bench.Script().Deliver({.bytes = "1000,23.5,45,10:15", .arrival = kMorning});
    Bench::SetNow(kMorning + 5min);
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        EXPECT_EQ(bench.ToolTipOf(IDC_STATIC_TEMP1), "受信: " + tested.shown + "（5分前）");
        EXPECT_EQ(bench.ControlOf(IDC_STATIC_TEMP1).accessibleDescription(),
                  "場所コード1000の行の温度（℃）。受信: " + tested.shown);
        bench.Leave();
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, ArrivalDate, testing::ValuesIn(kDateCases), CaseName());

}  // namespace
}  // namespace main_window
