#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLocale>
#include <chrono>
#include <string>

#include "tests/support/main_window_bench.h"
#include "tests/support/port_notice.h"
#include "tests/support/qt_locale.h"
#include "tests/support/qt_printers.h"

using std::chrono::system_clock;

namespace main_window {
namespace {

using namespace std::chrono_literals;

// The text of the caption a control is tied to, as a screen reader finds it;
// empty for none.
QString CaptionOf(QAccessibleInterface* control) {
    const auto labels = control->relations(QAccessible::Label);
    if (labels.size() > 1) {
        return QStringLiteral("(%1 captions)").arg(labels.size());
    }
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

// What a screen reader's review of a line reads of a control: its text.
QString ReadText(QAccessibleInterface* control) {
    QAccessibleTextInterface* text = control->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// The name of the window's notification, the last text it announced; the
// notification is no control of the window.
QString LastAnnouncement() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(widget);
        if (readable != nullptr && readable->role() == QAccessible::Notification) {
            return readable->text(QAccessible::Name);
        }
    }
    return QStringLiteral("(no notification)");
}

class ScreenReader : public testing::Test {
  protected:
    const ScopedQtLocale times{QLocale(QLocale::Japanese, QLocale::Japan)};
    Bench bench;
};

TEST_F(ScreenReader, ValuesAreNamedByWhatTheyAreWhatTheyShowAndWhenTheyCame) {
    const std::string longTime(150, 't');
    bench.Deliver("1000,23.5,45,10:15", kMorning);
    bench.Deliver("3010,-2.5,80," + longTime, kMorning + 1s);
    bench.Deliver("1000,24.5,50,10:17", kMorning + 1min);
    const struct {
        int id;
        QString name;
        QString caption;
        QString text;
    } first[] = {
        {IDC_STATIC_PLACE1, "場所コード1000の行の場所コード 1000 10:15:02受信",
         "場所コード:", "1000"},
        {IDC_STATIC_TEMP1, "場所コード1000の行の温度 23.5 ℃ 10:15:02受信", "温度:", "23.5"},
        {IDC_STATIC_HUMID1, "場所コード1000の行の湿度 45 ％ 10:15:02受信", "湿度:", "45"},
        {IDC_STATIC_TIME1, "場所コード1000の行の時刻 10:15 10:15:02受信", "時刻:", "10:15"},
        // No reading yet: the value, and no time.
        {IDC_STATIC_TEMP2, "場所コード2000の行の温度 0 ℃", "温度:", "0"},
        // Nothing shown, nothing named.
        {IDC_STATIC_TIME2, "", "時刻:", ""},
        // The whole text, though its box cuts it off.
        {IDC_STATIC_TIME3,
         "その他の場所コードの行の時刻 " + QString::fromStdString(longTime) + " 10:15:03受信",
         "時刻:", QString::fromStdString(longTime)},
        // Its caption stands apart; its arrival is the message's.
        {kSender, "送信元IPアドレス 127.0.0.1", "", "127.0.0.1"},
    };
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        bench.Tick();
        for (const auto& value : first) {
            QAccessibleInterface* readable = bench.Accessible(value.id);
            ASSERT_NE(readable, nullptr);
            EXPECT_EQ(readable->role(), QAccessible::StaticText) << value.id;
            EXPECT_EQ(readable->text(QAccessible::Name), value.name) << value.id;
            EXPECT_EQ(CaptionOf(readable), value.caption) << value.id;
            EXPECT_EQ(ReadText(readable), value.text) << value.id;
        }
        // The next reading of the row renames it.
        bench.Tick();
        EXPECT_EQ(bench.AccessibleText(IDC_STATIC_TEMP1, QAccessible::Name),
                  "場所コード1000の行の温度 24.5 ℃ 10:16:02受信");
        EXPECT_EQ(ReadText(bench.Accessible(IDC_STATIC_TEMP1)), "24.5");
    });
}

// The caption's side of the tie, which a review of the line reads as it shows.
TEST_F(ScreenReader, CaptionsLabelWhatFollowsThem) {
    bench.Run([&](QDialog&) {
        QAccessibleInterface* temperature = bench.Accessible(IDC_STATIC_TEMP1);
        ASSERT_NE(temperature, nullptr);
        const auto captions = temperature->relations(QAccessible::Label);
        ASSERT_EQ(captions.size(), 1);
        QAccessibleInterface* caption = captions.front().first;
        EXPECT_EQ(ReadText(caption), "温度:");
        const auto labelled = caption->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled.front().first->object(), &bench.ControlOf(IDC_STATIC_TEMP1));
    });
}

// Where each character shows, which a review of the screen finds lines and
// words by: one after the other on a line, a line end starting the next one
// below, all inside the label.
TEST_F(ScreenReader, ValuesTextLiesWhereItShows) {
    bench.Deliver("1000,23.5,45,ab\ncd", kMorning);
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.Tick();
        QAccessibleInterface* readable = bench.Accessible(IDC_STATIC_TIME1);
        ASSERT_NE(readable, nullptr);
        QAccessibleTextInterface* text = readable->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->text(0, text->characterCount()), "ab\ncd");
        const QRect a = text->characterRect(0), b = text->characterRect(1);
        const QRect c = text->characterRect(3), d = text->characterRect(4);
        EXPECT_EQ(b.top(), a.top());
        EXPECT_GE(b.left(), a.right());
        EXPECT_EQ(c.left(), a.left());
        EXPECT_GE(c.top(), a.bottom());
        EXPECT_GE(d.left(), c.right());
        EXPECT_TRUE(readable->rect().contains(a.united(b)));
        for (const int offset : {0, 1, 3, 4}) {
            EXPECT_EQ(text->offsetAtPoint(text->characterRect(offset).center()), offset);
        }
        EXPECT_EQ(text->characterRect(5), QRect()) << "past the end";
    });
}

TEST_F(ScreenReader, MessageFieldIsNamedByItsCaptionAndTellsTheAgeOfItsMessage) {
    bench.Deliver("1000,23.5,45,10:15", kMorning);
    bench.Run([&](QDialog&) {
        EXPECT_EQ(bench.AccessibleText(kMessage, QAccessible::Name), "受信メッセージ");
        EXPECT_EQ(CaptionOf(bench.Accessible(kMessage)), "受信メッセージ");
        EXPECT_EQ(bench.AccessibleText(kMessage, QAccessible::Description),
                  "最後に受信したメッセージ");
        Bench::SetNow(kMorning + 3s);
        bench.Start();
        bench.Tick();
        EXPECT_EQ(bench.AccessibleText(kMessage, QAccessible::Description),
                  "最後に受信したメッセージ。受信: 2026/12/22 10:15:02（3秒前）");
        // Worked out again as the field takes the focus.
        Bench::SetNow(kMorning + 2min + 3s);
        bench.ControlOf(kMessage).setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(bench.ControlOf(kMessage).hasFocus());
        EXPECT_EQ(bench.AccessibleText(kMessage, QAccessible::Description),
                  "最後に受信したメッセージ。受信: 2026/12/22 10:15:02（2分前）");
    });
}

TEST_F(ScreenReader, StartAndEachNewReadingAreAnnouncedWithoutTakingTheFocus) {
    const struct {
        const char* sent;
        QString said;
    } readings[] = {
        {"1000,23.5,45,10:15", "場所コード1000: 23.5 ℃、45 ％、10:15"},
        {"3010,-2.5,80,10:16", "場所コード3010: -2.5 ℃、80 ％、10:16"},
        // The same reading again is a new one.
        {"3010,-2.5,80,10:16", "場所コード3010: -2.5 ℃、80 ％、10:16"},
        {"2000,1e400,5", "場所コード2000: inf ℃、5 ％、"},
        // No row changes: the message is said.
        {"hello,1", "受信: hello,1"},
        // What a sender writes is said as written, a %2 of its own too.
        {"1000,1,2,%2%1", "場所コード1000: 1 ℃、2 ％、%2%1"},
    };
    auto arrival = kMorning;
    for (const auto& reading : readings) {
        bench.Deliver(reading.sent, arrival += 1s);
    }
    bench.Run([&](QDialog& window) {
        bench.ControlOf(IDC_BUTTON_START).setFocus(Qt::TabFocusReason);
        bench.Start();
        EXPECT_EQ(LastAnnouncement(), "受信中: 2秒ごとに1件");
        for (const auto& reading : readings) {
            bench.Tick();
            EXPECT_EQ(LastAnnouncement(), reading.said) << reading.sent;
        }
        EXPECT_EQ(window.focusWidget(), &bench.ControlOf(IDC_BUTTON_START));
        EXPECT_TRUE(window.isActiveWindow());
    });
}

TEST(ScreenReaderOnATakenPort, WindowTellsWhyAsItOpensAndWhenStarted) {
    Bench bench(Bench::kTakenPort);
    bench.Run([&](QDialog& window) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description),
                  kPortInUse);
        bench.Start();
        EXPECT_EQ(LastAnnouncement(), kPortInUse);
    });
}

}  // namespace
}  // namespace main_window
