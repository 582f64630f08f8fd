#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <string>
#include <vector>

#include "framework/qt_text.h"
#include "tests/support/glyph_order.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/modal_loop.h"
#include "tests/support/process_locale.h"

// Datagrams that made the window show another reading than the one it
// decoded, through the real window: what the message line and the row's
// time show, and where the toolkit put the glyphs of their fields.
namespace main_window {
namespace {

const std::string kStandIn = "\xEF\xBF\xBD";
const std::string kZwj = "\xE2\x80\x8D";

struct Spoof {
    const char* name;
    std::string sent;
    std::string message;  // as shown, less the layer's marks
    Row row;
    std::string time;
};

std::vector<Spoof> Spoofs() {
    const std::string geresh = "\xD7\xB3";  // U+05F3, which looks like an apostrophe
    const std::string family =
        "\xF0\x9F\x91\xA8" + kZwj + "\xF0\x9F\x91\xA9" + kZwj + "\xF0\x9F\x91\xA7";
    return {
        // Showed as "1000,,23.5,,45,,10:15,,׳", a reading for code 1000.
        {"GereshFirst", geresh + ",,10:15,,45,,23.5,,1000", geresh + ",,10:15,,45,,23.5,,1000",
         Row::Three, "23.5"},
        {"GereshInTheTime", "2000,,50,,99,," + geresh + " 12:00",
         "2000,,50,,99,," + geresh + " 12:00", Row::Two, geresh + " 12:00"},
        {"HebrewLetterFirst", "\xD7\x90,1,2,x", "\xD7\x90,1,2,x", Row::Three, "x"},
        {"ArabicDigits", "\xD9\xA3,1,2,\xD9\xA4 5", "\xD9\xA3,1,2,\xD9\xA4 5", Row::Three,
         "\xD9\xA4 5"},
        // Showed as "2000,18.25,60,10:15": temperature 1, humidity 6.
        {"SoftHyphenAndInvisibleSeparator",
         "2000,1\xC2\xAD"
         "8.25,6\xE2\x81\xA3"
         "0,10:15",
         "2000,1" + kStandIn + "8.25,6" + kStandIn + "0,10:15", Row::Two, "10:15"},
        // Showed as "1000,23.5,45,10:15": row 3, code 0.
        {"InvisiblesInEveryField",
         "\xEF\xBB\xBF"
         "1000,2\xE2\x80\x8B"
         "3.5,4\xE2\x81\xA0"
         "5,1" +
             kZwj + "0:15",
         kStandIn + "1000,2" + kStandIn + "3.5,4" + kStandIn + "5,1" + kStandIn + "0:15",
         Row::Three, "1" + kStandIn + "0:15"},
        // In the numbers even a joiner away from digits shows; in the time a
        // joiner between letters keeps its effect.
        {"JoinersInNumbersAndTime", " " + kZwj + " 1000,1e" + kZwj + "+3,4,x" + kZwj + "y",
         " " + kStandIn + " 1000,1e" + kStandIn + "+3,4,x" + kZwj + "y", Row::Three,
         "x" + kZwj + "y"},
        // A tag character, two units, is one stand-in.
        {"TagInTheCode",
         "1\xF3\xA0\x81\x81"
         "000,1,2,t",
         "1" + kStandIn + "000,1,2,t", Row::Three, "t"},
        {"EmojiInTheNote", "1000,23.5,45,10:15," + family + " \xE2\x9D\xA4\xEF\xB8\x8F",
         "1000,23.5,45,10:15," + family + " \xE2\x9D\xA4\xEF\xB8\x8F", Row::One, "10:15"},
    };
}

class Spoofing : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(locale.Applied()); }

    const ScopedUserLocale locale{"C.UTF-8"};
    Bench bench;
};

TEST_F(Spoofing, FieldsShowInWireOrderAndNothingHides) {
    bench.Run([&](QDialog& window) {
        bench.Start();
        for (const Spoof& spoof : Spoofs()) {
            SCOPED_TRACE(spoof.name);
            bench.SendAndTick(spoof.sent);
            EXPECT_EQ(bench.Text(kMessage), spoof.message);
            EXPECT_EQ(bench.Text(IdsOf(spoof.row).time), spoof.time);
            auto* edit = Control<QPlainTextEdit>(window, kMessage);
            auto* time = Control<QLabel>(window, IdsOf(spoof.row).time);
            ASSERT_TRUE(edit != nullptr && time != nullptr);
            const QTextBlock block = edit->document()->firstBlock();
            const QTextLayout& layout = LaidOut(*edit, block);
            ASSERT_EQ(layout.lineCount(), 1);
            EXPECT_TRUE(InOrder(FieldSpansOf(layout, block.text()))) << "the message";
            EXPECT_TRUE(InOrder(LabelFieldSpans(time->text(), time->font()))) << "the time";
        }
    });
}

TEST_F(Spoofing, TheLeftmostGlyphOfTheMessageIsTheFirstCharacterSent) {
    bench.Run([&](QDialog& window) {
        bench.Start();
        bench.SendAndTick("\xD7\xB3,,10:15,,45,,23.5,,1000");
        auto* edit = Control<QPlainTextEdit>(window, kMessage);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(LeftmostCharacter(*edit, edit->document()->firstBlock()), QChar(0x05F3));
    });
}

TEST_F(Spoofing, EmojiInTheNoteStillShape) {
    bench.Run([&](QDialog& window) {
        bench.Start();
        bench.SendAndTick(Spoofs().back().sent);
        auto* edit = Control<QPlainTextEdit>(window, kMessage);
        ASSERT_NE(edit, nullptr);
        const QTextBlock block = edit->document()->firstBlock();
        const int family = static_cast<int>(block.text().indexOf(QChar(0xD83D)));
        ASSERT_GT(family, 0);
        // Three people joined are one glyph; a heart with its variation
        // selector one more.
        EXPECT_EQ(GlyphCount(LaidOut(*edit, block), family, 8), 1);
        EXPECT_EQ(GlyphCount(LaidOut(*edit, block), family + 9, 2), 1);
    });
}

// A message too long for its box shows whole in its tooltip, line by line,
// each with its fields in the order they came.
TEST_F(Spoofing, TheMessagesToolTipKeepsItsFieldsInOrder) {
    const std::string sent = "\xD7\xB3,,10:15,,45,,23.5,,1000," + std::string(60, 'x') +
                             ",\xD7\x90 1," + std::string(150, 'y');
    bench.Run([&](QDialog&) {
        bench.Start();
        bench.SendAndTick(sent);
        const QString tip = bench.ToolTipOf(kMessage);
        // After the line of its arrival, in pieces of lines.
        QString whole = ToQString(FromShownQString(tip));
        whole = whole.sliced(whole.indexOf(u'\n') + 1).remove(u'\n');
        EXPECT_EQ(whole, QString::fromUtf8(sent.c_str())) << "the whole text";
        int checked = 0;
        for (const QString& line : tip.split(u'\n')) {
            if (line.contains(u',')) {
                SCOPED_TRACE(line.toStdString());
                EXPECT_TRUE(InOrder(LabelFieldSpans(line, QFont())));
                ++checked;
            }
        }
        EXPECT_GE(checked, 2);
    });
}

// Select All and Copy in the message field give what it shows, with no
// mark of the layer's before or inside it; so does what a screen reader reads.
TEST_F(Spoofing, CopyGivesTheShownCharacters) {
    for (const char* sent : {"\xD7\x90,1,2,x",
                             "\xE2\x80\xAE"
                             "1000,2\xE2\x80\x8B"
                             "3,\xD7\xB3"}) {
        SCOPED_TRACE(sent);
        bench.Run([&](QDialog& window) {
            bench.Start();
            bench.SendAndTick(sent);
            auto* edit = Control<QPlainTextEdit>(window, kMessage);
            ASSERT_NE(edit, nullptr);
            const QString copied = bench.CopyMessage();
            EXPECT_EQ(copied.toStdString(), bench.Text(kMessage));
            EXPECT_EQ(copied.size(), edit->toPlainText().size() -
                                         edit->toPlainText().count(QChar(0x2066)) -
                                         edit->toPlainText().count(QChar(0x2069)));
            // What a screen reader reads, as a value and character by character.
            EXPECT_EQ(bench.AccessibleText(kMessage, QAccessible::Value).toStdString(),
                      bench.Text(kMessage));
            QAccessibleTextInterface* text = bench.Accessible(kMessage)->textInterface();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), bench.Text(kMessage));
            int start = -1;
            int end = -1;
            text->selection(0, &start, &end);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, text->characterCount()) << "the selection in what shows";
        });
    }
}

// Under TSCII one byte can become four characters. Whatever comes, the
// message reads back on OK and OK ends the program.
TEST(ExpandingCharacterSet, OkEndsTheWindowWhateverCame) {
    const ScopedUserLocale locale("ta_IN.TSCII");
    ASSERT_TRUE(locale.Applied()) << "`make test` generates ta_IN.TSCII";
    const std::string sent[] = {
        std::string(255, '\x82'),
        std::string(256, '\x8C'),
        "1000,1,2," + std::string(246, '\x87'),
        std::string(100, '\x82') + std::string(155, 'a'),
    };
    for (const std::string& payload : sent) {
        SCOPED_TRACE(payload.size());
        Bench bench;
        EXPECT_EQ(bench.Run([&](QDialog& window) {
            bench.Start();
            bench.SendAndTick(payload);
            EXPECT_GT(bench.Text(kMessage).size(), 200U) << "the message was cut short";
            // A box saying the text is too long would be a modal loop of its own.
            const NoModalOpens noBox;
            Click(window, IDOK);
        }),
                  Ended(IDOK));
    }
}

}  // namespace
}  // namespace main_window
