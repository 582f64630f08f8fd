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
#include <thread>
#include <vector>

#include "framework/clock.h"
#include "tests/support/arrival_stamps.h"
#include "tests/support/loopback.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/port_notice.h"
#include "tests/support/process_locale.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"
#include "tests/support/scoped_endpoint.h"
#include "tests/support/tool_tips.h"
#include "ui/morvane_dlg.h"

using std::chrono::system_clock;

namespace {

system_clock::time_point g_now;

}  // namespace

// This executable's clock, which the tests set; linked in place of the
// layer's own.
system_clock::time_point CurrentTime() {
    return g_now;
}

namespace main_window {
namespace {

using namespace std::chrono_literals;
using testing::AnyOfArray;

const QString kReceiving = "受信中: 2秒ごとに1件";

// Each value with what it tells a screen reader before its first reading.
struct ValueCase {
    int id;
    QString description;
};
const ValueCase kMessageValues[] = {
    {kMessage, "最後に受信したメッセージ"},
    {kSender, "最後に受信したメッセージの送信元IPアドレス"},
};
const ValueCase kRowValues[3][4] = {
    {{IDC_STATIC_PLACE1, "場所コード1000の行の場所コード"},
     {IDC_STATIC_TEMP1, "場所コード1000の行の温度（℃）"},
     {IDC_STATIC_HUMID1, "場所コード1000の行の湿度（％）"},
     {IDC_STATIC_TIME1, "場所コード1000の行の時刻"}},
    {{IDC_STATIC_PLACE2, "場所コード2000の行の場所コード"},
     {IDC_STATIC_TEMP2, "場所コード2000の行の温度（℃）"},
     {IDC_STATIC_HUMID2, "場所コード2000の行の湿度（％）"},
     {IDC_STATIC_TIME2, "場所コード2000の行の時刻"}},
    {{IDC_STATIC_PLACE3, "その他の場所コードの行の場所コード"},
     {IDC_STATIC_TEMP3, "その他の場所コードの行の温度（℃）"},
     {IDC_STATIC_HUMID3, "その他の場所コードの行の湿度（％）"},
     {IDC_STATIC_TIME3, "その他の場所コードの行の時刻"}},
};

std::vector<ValueCase> AllValues() {
    std::vector<ValueCase> values(std::begin(kMessageValues), std::end(kMessageValues));
    for (const auto& row : kRowValues) {
        values.insert(values.end(), std::begin(row), std::end(row));
    }
    return values;
}

QWidget& ControlOf(QWidget& window, int id) {
    QWidget* control = Control(window, id);
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control != nullptr ? *control : window;
}

// When a datagram arrived, as far as the test can tell: between sending it
// and seeing it wait.
struct Arrival {
    system_clock::time_point earliest;
    system_clock::time_point latest;

    // The local times in Japanese form that it may show as: one per second
    // it may fall in.
    QStringList Times() const {
        QStringList times;
        for (auto second = std::chrono::floor<std::chrono::seconds>(earliest); second <= latest;
             second += 1s) {
            times.append(QDateTime::fromSecsSinceEpoch(second.time_since_epoch().count())
                             .toString(u"yyyy/MM/dd H:mm:ss"));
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
    // A value's description with it.
    QStringList Descriptions(const QString& description) const {
        QStringList descriptions;
        for (const QString& time : Times()) {
            descriptions.append(description + "。受信: " + time);
        }
        return descriptions;
    }
};

// The window on an endpoint of a port of the kernel's choosing, a sender on
// 127.0.0.1, and dates in Japanese form.
class WindowNotices : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(endpoint.Port(), 0);
        ASSERT_TRUE(sender.IsOpen());
        KeepArrivalStampsOn();
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    }
    void TearDown() override { QLocale::setDefault(m_locale); }

    Arrival Send(std::string_view payload) {
        Arrival arrival{system_clock::now(), {}};
        EXPECT_TRUE(sender.SendTo(endpoint.Port(), payload));
        EXPECT_TRUE(loopback::WaitReadable(endpoint.get()));
        arrival.latest = system_clock::now();
        return arrival;
    }

    ScopedEndpoint endpoint{0};
    loopback::Sender sender;
    CMorvaneDlg dlg{nullptr, endpoint.get()};

  private:
    QLocale m_locale;
};

TEST_F(WindowNotices, NothingToTellBeforeTheFirstReading) {
    g_now = system_clock::now();
    RunModal(dlg, [](QDialog& window) {
        const auto expectNothing = [&window](const char* when) {
            for (const ValueCase& value : AllValues()) {
                QWidget& control = ControlOf(window, value.id);
                EXPECT_EQ(ShownToolTip(control), "") << value.id << " " << when;
                EXPECT_EQ(control.accessibleDescription(), value.description) << when;
            }
        };
        expectNothing("at the start");
        // The port is open: its label says nothing beyond its text.
        QWidget& port = ControlOf(window, IDC_STATIC_PORT);
        EXPECT_EQ(ShownToolTip(port), "");
        EXPECT_EQ(port.accessibleDescription(), "");
        QWidget& start = ControlOf(window, IDC_BUTTON_START);
        EXPECT_EQ(ShownToolTip(start), "") << "before it is pressed";
        Click(window, IDC_BUTTON_START);
        Tick(window);
        expectNothing("after a tick with nothing waiting");
    });
}

TEST_F(WindowNotices, ReadingSaysWhenItArrivedAndHowLongAgo) {
    const Arrival arrival = Send("1000,23.5,45,10:15");
    // The message, its sender and the first row come from this datagram.
    std::vector<ValueCase> told(std::begin(kMessageValues), std::end(kMessageValues));
    told.insert(told.end(), std::begin(kRowValues[0]), std::end(kRowValues[0]));
    RunModal(dlg, [&](QDialog& window) {
        Click(window, IDC_BUTTON_START);
        Tick(window);
        // The age is worked out as the tooltip opens.
        const struct {
            system_clock::duration later;
            QString age;
        } ages[] = {{3min + 30s, "3分前"}, {2h + 3min, "2時間前"}, {12s + 500ms, "12秒前"}};
        for (const auto& age : ages) {
            g_now = arrival.earliest + age.later;
            for (const ValueCase& value : told) {
                EXPECT_THAT(ShownToolTip(ControlOf(window, value.id)),
                            AnyOfArray(arrival.ToolTips(age.age)))
                    << value.id;
            }
        }
        for (const ValueCase& value : told) {
            EXPECT_THAT(ControlOf(window, value.id).accessibleDescription(),
                        AnyOfArray(arrival.Descriptions(value.description)));
        }
        // The other rows have had no reading.
        for (const std::size_t row : {1U, 2U}) {
            for (const ValueCase& value : kRowValues[row]) {
                EXPECT_EQ(ShownToolTip(ControlOf(window, value.id)), "") << value.id;
                EXPECT_EQ(ControlOf(window, value.id).accessibleDescription(), value.description);
            }
        }
    });
}

// Ticks come long after the datagrams that waited for them.
TEST_F(WindowNotices, DatagramsThatWaitedInTheQueueKeepTheirArrivalTimes) {
    const Arrival first = Send("1000,1,1,first");
    const Arrival second = Send("2000,2,2,second");
    g_now = first.earliest + 10min + 10s;
    RunModal(dlg, [&](QDialog& window) {
        Click(window, IDC_BUTTON_START);
        Tick(window);
        g_now += 2s;
        Tick(window);
        EXPECT_THAT(ShownToolTip(ControlOf(window, IDC_STATIC_TIME1)),
                    AnyOfArray(first.ToolTips("10分前")));
        EXPECT_THAT(ShownToolTip(ControlOf(window, IDC_STATIC_TIME2)),
                    AnyOfArray(second.ToolTips("10分前")));
    });
}

TEST_F(WindowNotices, RowKeepsItsTimeWhenAnotherRowChanges) {
    const Arrival first = Send("1000,1,1,a");
    // The next datagram arrives in a later second, so the two times differ.
    std::this_thread::sleep_until(std::chrono::floor<std::chrono::seconds>(first.latest) + 1s +
                                  10ms);
    const Arrival second = Send("2000,2,2,b");
    g_now = second.earliest + 3min + 20s;
    RunModal(dlg, [&](QDialog& window) {
        Click(window, IDC_BUTTON_START);
        Tick(window);
        Tick(window);
        for (const ValueCase& value : kRowValues[0]) {
            EXPECT_THAT(ShownToolTip(ControlOf(window, value.id)),
                        AnyOfArray(first.ToolTips("3分前")))
                << value.id;
            EXPECT_THAT(ControlOf(window, value.id).accessibleDescription(),
                        AnyOfArray(first.Descriptions(value.description)));
        }
        for (const int id : {kMessage, IDC_STATIC_TEMP2}) {
            EXPECT_THAT(ShownToolTip(ControlOf(window, id)), AnyOfArray(second.ToolTips("3分前")))
                << id;
        }
    });
}

// Markup in a value shows as the characters it is made of.
TEST_F(WindowNotices, ValuesCutOffByTheirBoxesShowWholeAndLiterallyInTheirTooltips) {
    const std::string time = "<b>10:15:02</b> &amp; " + std::string(150, 't');
    const std::string payload = "1000,123456789.123456789,45," + time;
    const Arrival arrival = Send(payload);
    g_now = arrival.earliest + 3min + 30s;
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
    RunModal(dlg, [&](QDialog& window) {
        Click(window, IDC_BUTTON_START);
        Tick(window);
        for (const auto& c : cases) {
            QStringList expected = arrival.ToolTips("3分前");
            for (QString& tip : expected) {
                tip += c.whole;
            }
            EXPECT_THAT(ShownToolTip(ControlOf(window, c.id)).remove(u'\n'), AnyOfArray(expected))
                << c.id;
        }
    });
}

TEST_F(WindowNotices, StartButtonSaysThatReceptionRuns) {
    RunModal(dlg, [](QDialog& window) {
        QPushButton* start = Button(window, IDC_BUTTON_START);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->accessibleDescription(), "");
        for (int press = 1; press <= 2; ++press) {
            Click(window, IDC_BUTTON_START);
            EXPECT_EQ(ShownToolTip(*start), kReceiving) << "press " << press;
            EXPECT_EQ(start->accessibleDescription(), kReceiving) << "press " << press;
            // Its look and its behaviour stay.
            EXPECT_EQ(start->text(), "受信開始");
            EXPECT_TRUE(start->isEnabled());
            ASSERT_NE(PollTimer(window), nullptr);
            EXPECT_TRUE(PollTimer(window)->isActive());
        }
        EXPECT_EQ(ShownToolTip(ControlOf(window, IDC_STATIC_PORT)), "");
    });
}

TEST(WindowOnATakenPort, PortLabelAndStartButtonSayWhyNoReadingComes) {
    const ScopedEndpoint holder(0);
    ASSERT_NE(holder.Port(), 0);
    const ScopedEndpoint endpoint(holder.Port());
    ASSERT_EQ(endpoint.Error(), EADDRINUSE);
    CMorvaneDlg dlg(nullptr, endpoint.get());
    dlg.SetEndpointError(endpoint.Error());
    const loopback::Sender sender;
    ASSERT_TRUE(sender.IsOpen());
    RunModal(dlg, [&](QDialog& window) {
        QWidget& port = ControlOf(window, IDC_STATIC_PORT);
        EXPECT_EQ(ShownToolTip(port), kPortInUseShown);
        EXPECT_EQ(port.accessibleDescription(), kPortInUse);
        QWidget& start = ControlOf(window, IDC_BUTTON_START);
        EXPECT_EQ(ShownToolTip(start), "") << "before it is pressed";
        Click(window, IDC_BUTTON_START);
        EXPECT_EQ(ShownToolTip(start), kPortInUseShown);
        EXPECT_EQ(start.accessibleDescription(), kPortInUse);

        // The window polls on, and shows nothing: the datagram is the holder's.
        ASSERT_TRUE(sender.SendTo(holder.Port(), "1000,23.5,45,10:15"));
        ASSERT_TRUE(loopback::WaitReadable(holder.get()));
        ASSERT_NE(PollTimer(window), nullptr);
        EXPECT_TRUE(PollTimer(window)->isActive());
        for (int tick = 0; tick < 3; ++tick) {
            Tick(window);
        }
        EXPECT_EQ(ShownTexts(window), OpeningTexts());
        EXPECT_EQ(ShownToolTip(ControlOf(window, kMessage)), "");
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
        CMorvaneDlg dlg(nullptr, winsock::INVALID_SOCKET);
        dlg.SetEndpointError(c.error);
        RunModal(dlg, [&](QDialog& window) {
            QWidget& port = ControlOf(window, IDC_STATIC_PORT);
            // The tooltip breaks its line after the full stop.
            EXPECT_EQ(ShownToolTip(port), QString(c.told).replace("。こ", "。\nこ"));
            EXPECT_EQ(port.accessibleDescription(), c.told);
            Click(window, IDC_BUTTON_START);
            EXPECT_EQ(ShownToolTip(ControlOf(window, IDC_BUTTON_START)),
                      QString(c.told).replace("。こ", "。\nこ"));
        });
    }
}

}  // namespace
}  // namespace main_window
