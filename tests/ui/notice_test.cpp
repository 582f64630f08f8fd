#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialog>
#include <QLocale>
#include <QPushButton>
#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/arrival_stamps.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/port_notice.h"
#include "tests/support/process_locale.h"
#include "tests/support/qt_locale.h"
#include "tests/support/qt_printers.h"

using std::chrono::system_clock;

namespace main_window {
namespace {

using namespace std::chrono_literals;
using testing::AnyOfArray;

const QString kReceiving = "受信中: 2秒ごとに1件";

// The values a reading writes: the message's (and its sender's), or one row's.
std::vector<Value> ValuesOfPart(std::optional<Row> part) {
    std::vector<Value> values;
    for (const Value& value : kValues) {
        if (value.row == part) {
            values.push_back(value);
        }
    }
    return values;
}

QString DescriptionOf(const Value& value) {
    return QString::fromUtf8(value.description);
}

// A local time in Japanese form, as the window shows it.
QString JapaneseTime(system_clock::time_point time) {
    return QDateTime::fromSecsSinceEpoch(
               std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count())
        .toString(u"yyyy/MM/dd H:mm:ss");
}

// When a datagram arrived, as far as the test can tell: between sending it
// and seeing it wait; or, for a scripted one, exactly.
struct Arrival {
    system_clock::time_point earliest;
    system_clock::time_point latest;

    Arrival(system_clock::time_point exactly) : earliest(exactly), latest(exactly) {}
    Arrival(const LoopbackBench::Arrival& seen) : earliest(seen.earliest), latest(seen.latest) {}

    // The local times it may show as: one per second it may fall in.
    QStringList Times() const {
        QStringList times;
        for (auto second = std::chrono::floor<std::chrono::seconds>(earliest); second <= latest;
             second += 1s) {
            times.append(JapaneseTime(second));
        }
        return times;
    }
    // The tooltip line it may show as, with that age.
    QStringList ToolTips(const QString& age) const {
        QStringList tips;
        for (const QString& time : Times()) {
            tips.append("受信: " + time + "（" + age + "）");
        }
        return tips;
    }
    // A value's description with it; the message's with its age too.
    QStringList Descriptions(const Value& value, const QString& age = {}) const {
        QStringList descriptions;
        for (const QString& time : Times()) {
            descriptions.append(DescriptionOf(value) + "。受信: " + time +
                                (age.isEmpty() ? "" : "（" + age + "）"));
        }
        return descriptions;
    }
};

// The window on the bench, with dates in Japanese form.
class WindowNotices : public testing::Test {
  protected:
    const ScopedQtLocale dates{QLocale(QLocale::Japanese, QLocale::Japan)};
    Bench bench;
};

TEST_F(WindowNotices, NothingToTellBeforeTheFirstReading) {
    bench.Run([&](QDialog&) {
        const auto expectNothing = [&](const char* when) {
            for (const Value& value : kValues) {
                EXPECT_EQ(bench.ToolTipOf(value.id), "") << value.id << " " << when;
                EXPECT_EQ(bench.ControlOf(value.id).accessibleDescription(), DescriptionOf(value))
                    << when;
            }
        };
        expectNothing("at the start");
        // The port is open: its label says nothing beyond its text.
        EXPECT_EQ(bench.ToolTipOf(IDC_STATIC_PORT), "");
        EXPECT_EQ(bench.ControlOf(IDC_STATIC_PORT).accessibleDescription(), "");
        EXPECT_EQ(bench.ToolTipOf(IDC_BUTTON_START), "") << "before it is pressed";
        bench.Start();
        bench.Tick();
        expectNothing("after a tick with nothing waiting");
    });
}

// The system's own stamp, through the socket.
TEST_F(WindowNotices, ReadingSaysWhenItArrivedAndHowLongAgo) {
    KeepArrivalStampsOn();
    const Arrival arrival = bench.Send("1000,23.5,45,10:15");
    // The message, its sender and the first row come from this datagram.
    std::vector<Value> told = ValuesOfPart(std::nullopt);
    for (const Value& value : ValuesOfPart(Row::One)) {
        told.push_back(value);
    }
    bench.Run([&](QDialog&) {
        bench.Start();
        Bench::SetNow(arrival.latest + 5s);
        bench.Tick();
        // The age is worked out as the tooltip opens.
        const struct {
            system_clock::duration later;
            QString age;
        } ages[] = {{3min + 30s, "3分前"}, {2h + 3min, "2時間前"}, {12s + 500ms, "12秒前"}};
        for (const auto& age : ages) {
            Bench::SetNow(arrival.earliest + age.later);
            for (const Value& value : told) {
                EXPECT_THAT(bench.ToolTipOf(value.id), AnyOfArray(arrival.ToolTips(age.age)))
                    << value.id;
            }
        }
        // The message's age as of the tick: the layer works it out again only
        // while the field has the focus.
        for (const Value& value : told) {
            EXPECT_THAT(
                bench.ControlOf(value.id).accessibleDescription(),
                AnyOfArray(arrival.Descriptions(value, value.id == kMessage ? "5秒前" : "")));
        }
        // The other rows have had no reading.
        for (const Row row : {Row::Two, Row::Three}) {
            for (const Value& value : ValuesOfPart(row)) {
                EXPECT_EQ(bench.ToolTipOf(value.id), "") << value.id;
                EXPECT_EQ(bench.ControlOf(value.id).accessibleDescription(), DescriptionOf(value));
            }
        }
    });
}

// Ticks come long after the datagrams that waited for them in the socket.
TEST_F(WindowNotices, DatagramsThatWaitedInTheQueueKeepTheirArrivalTimes) {
    KeepArrivalStampsOn();
    const Arrival first = bench.Send("1000,1,1,first");
    const Arrival second = bench.Send("2000,2,2,second");
    Bench::SetNow(first.earliest + 10min + 10s);
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        Bench::SetNow(first.earliest + 10min + 12s);
        bench.Tick();
        EXPECT_THAT(bench.ToolTipOf(IDC_STATIC_TIME1), AnyOfArray(first.ToolTips("10分前")));
        EXPECT_THAT(bench.ToolTipOf(IDC_STATIC_TIME2), AnyOfArray(second.ToolTips("10分前")));
    });
}

TEST_F(WindowNotices, RowKeepsItsTimeWhenAnotherRowChanges) {
    const Arrival first = kMorning;
    const Arrival second = kMorning + 1s;
    bench.Deliver("1000,1,1,a", first.earliest);
    bench.Deliver("2000,2,2,b", second.earliest);
    Bench::SetNow(second.earliest + 3min + 20s);
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        bench.Tick();
        for (const Value& value : ValuesOfPart(Row::One)) {
            EXPECT_EQ(bench.ToolTipOf(value.id), first.ToolTips("3分前").front()) << value.id;
            EXPECT_EQ(bench.ControlOf(value.id).accessibleDescription(),
                      first.Descriptions(value).front());
        }
        for (const int id : {kMessage, IDC_STATIC_TEMP2}) {
            EXPECT_EQ(bench.ToolTipOf(id), second.ToolTips("3分前").front()) << id;
        }
    });
}

// Markup in a value shows as the characters it is made of.
TEST_F(WindowNotices, ValuesCutOffByTheirBoxesShowWholeAndLiterallyInTheirTooltips) {
    const std::string time = "<b>10:15:02</b> &amp; " + std::string(150, 't');
    bench.Deliver("1000,123456789.123456789,45," + time, kMorning);
    Bench::SetNow(kMorning + 3min + 30s);
    const QString arrival = "受信: " + JapaneseTime(kMorning) + "（3分前）";
    // A line too long for a screen shows in pieces (the layer's tests say
    // where it breaks): here, only that every character shows.
    const QString t150(150, u't');
    const struct {
        int id;
        QString whole;  // empty for a value that fits its box
    } cases[] = {
        {kMessage, "1000,123456789.123456789,45,<b>10:15:02</b> &amp; " + t150},
        {kSender, ""},
        {IDC_STATIC_PLACE1, ""},
        {IDC_STATIC_TEMP1, "123456789.123457"},
        {IDC_STATIC_HUMID1, ""},
        {IDC_STATIC_TIME1, "<b>10:15:02</b> &amp; " + t150},
    };
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        for (const auto& c : cases) {
            EXPECT_EQ(bench.ToolTipOf(c.id).remove(u'\n'), arrival + c.whole) << c.id;
        }
    });
}

// However long a text, its tooltip opens on the screen and within it.
TEST_F(WindowNotices, ToolTipOfALongMessageFitsTheScreen) {
    bench.Deliver(std::string(255, 'w'), kMorning);
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        const Bench::ToolTip tip = bench.OpenToolTip(kMessage);
        ASSERT_FALSE(tip.text.isEmpty());
        EXPECT_FALSE(tip.size.isEmpty());
        EXPECT_LE(tip.size.width(), tip.screen.width());
        EXPECT_LE(tip.size.height(), tip.screen.height());
        bench.Leave();
    });
}

TEST_F(WindowNotices, StartButtonSaysThatReceptionRuns) {
    bench.Run([&](QDialog& window) {
        QPushButton* start = Button(window, IDC_BUTTON_START);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->accessibleDescription(), "");
        for (int press = 1; press <= 2; ++press) {
            bench.Start();
            EXPECT_EQ(bench.ToolTipOf(IDC_BUTTON_START), kReceiving) << "press " << press;
            EXPECT_EQ(start->accessibleDescription(), kReceiving) << "press " << press;
            // Its look and its behaviour stay.
            EXPECT_EQ(start->text(), "受信開始");
            EXPECT_TRUE(start->isEnabled());
            ASSERT_NE(PollTimer(window), nullptr);
            EXPECT_TRUE(PollTimer(window)->isActive());
        }
        EXPECT_EQ(bench.ToolTipOf(IDC_STATIC_PORT), "");
    });
}

TEST(WindowOnATakenPort, PortLabelAndStartButtonSayWhyNoReadingComes) {
    Bench bench(Bench::kTakenPort);
    ASSERT_EQ(bench.EndpointError(), EADDRINUSE);
    bench.Run([&](QDialog& window) {
        EXPECT_EQ(bench.ToolTipOf(IDC_STATIC_PORT), kPortInUseShown);
        EXPECT_EQ(bench.ControlOf(IDC_STATIC_PORT).accessibleDescription(), kPortInUse);
        EXPECT_EQ(bench.ToolTipOf(IDC_BUTTON_START), "") << "before it is pressed";
        bench.Start();
        EXPECT_EQ(bench.ToolTipOf(IDC_BUTTON_START), kPortInUseShown);
        EXPECT_EQ(bench.ControlOf(IDC_BUTTON_START).accessibleDescription(), kPortInUse);

        // The window polls on, and shows nothing: the datagram is the holder's.
        bench.Send("1000,23.5,45,10:15");
        ASSERT_NE(PollTimer(window), nullptr);
        EXPECT_TRUE(PollTimer(window)->isActive());
        for (int tick = 0; tick < 3; ++tick) {
            bench.Tick();
        }
        EXPECT_EQ(ShownTexts(window), OpeningTexts());
        EXPECT_EQ(bench.ToolTipOf(kMessage), "");
    });
}

TEST(WindowOnAFailedSocket, PortLabelGivesTheSystemsReason) {
    // The system's words in its own language, whatever the user's.
    const ScopedProcessLocale messages("C");
    ASSERT_TRUE(messages.Applied());
    const struct {
        int error;
        QString told;
    } cases[] = {
        {EMFILE,
         "ポート50001を開けませんでした（Too many open files）。"
         "このウィンドウには受信データが表示されません。"},
        {EACCES,
         "ポート50001を開けませんでした（Permission denied）。"
         "このウィンドウには受信データが表示されません。"},
    };
    for (const auto& c : cases) {
        Bench bench(winsock::INVALID_SOCKET, c.error);
        bench.Run([&](QDialog&) {
            // The tooltip breaks its line after the full stop.
            const QString shown = QString(c.told).replace("。こ", "。\nこ");
            EXPECT_EQ(bench.ToolTipOf(IDC_STATIC_PORT), shown);
            EXPECT_EQ(bench.ControlOf(IDC_STATIC_PORT).accessibleDescription(), c.told);
            bench.Start();
            EXPECT_EQ(bench.ToolTipOf(IDC_BUTTON_START), shown);
        });
    }
}

}  // namespace
}  // namespace main_window
