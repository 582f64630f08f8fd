#include <gtest/gtest.h>

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QString>
#include <QStringView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bound_dialog.h"
#include "framework/base/stand_ins.h"
#include "framework/data_exchange.h"
#include "framework/qt_text.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/glyph_order.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"

namespace {

// Built unit for unit, so the expectation itself looks for no byte-order mark.
QString Units(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// Fields as the readings split them: runs of commas are one separator.
std::size_t SplitFieldCount(std::u16string_view text) {
    std::size_t count = 0;
    bool afterComma = true;
    for (const char16_t unit : text) {
        if (unit == u',') {
            afterComma = true;
        } else if (afterComma && (unit < 0xDC00 || unit >= 0xE000)) {
            ++count;
            afterComma = false;
        }
    }
    return count;
}

// What the edit, two labels and the title show of one text, and what the
// save direction reads back from them, by where it was seen.
using Seen = std::vector<std::pair<std::string, QString>>;

Seen ShowEverywhere(const CString& text) {
    BoundDlg dialog;
    dialog.m_strMessage = text;
    dialog.m_strSender = text;
    dialog.m_strTime = text;
    Seen seen;
    InspectModal(dialog, [&](QWidget& window) {
        dialog.SetWindowText(text);
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        auto* sender = Control<QLabel>(window, IDC_SENDER);
        auto* time = Control<QLabel>(window, IDC_TIME);
        ASSERT_TRUE(edit != nullptr && sender != nullptr && time != nullptr);
        seen = {{"edit", edit->toPlainText()},
                {"sender label", sender->text()},
                {"time label", time->text()},
                {"title", window.windowTitle()}};
        dialog.m_strMessage = dialog.m_strSender = dialog.m_strTime = CString();
        ASSERT_TRUE(dialog.UpdateData(true));
        seen.insert(seen.end(), {{"edit read back", ToQString(dialog.m_strMessage)},
                                 {"sender read back", ToQString(dialog.m_strSender)},
                                 {"time read back", ToQString(dialog.m_strTime)},
                                 {"title read back", ToQString(dialog.GetWindowText())}});
    });
    return seen;
}

// Nothing at the start of a text is taken for a byte-order mark: U+FFFE is
// a character like any other, and U+FEFF, which takes no room, shows as a
// stand-in wherever it is.
TEST(ShownTextTest, ByteOrderMarksCrossAsCharacters) {
    const struct {
        std::u16string_view sent, shown;
    } cases[] = {
        {u"\uFFFE1000,23.5,45,10:15", u"\uFFFE1000,23.5,45,10:15"},
        {u"\uFEFF1000,23.5", u"\uFFFD1000,23.5"},
        {u"\uFEFF\uFFFE", u"\uFFFD\uFFFE"},
        {u"10:15\uFFFE\uFEFF", u"10:15\uFFFE\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Units(c.sent).toStdString());
        for (const auto& [where, shown] : ShowEverywhere(CString(std::u16string(c.sent)))) {
            EXPECT_EQ(shown, Units(c.shown)) << where;
        }
    }
}

// Direction controls sent from outside show as stand-ins of the same length
// and never reorder the text, wherever it is shown.
TEST(ShownTextTest, DirectionControlsShowAsStandIns) {
    const struct {
        std::u16string_view sent, shown;
    } cases[] = {
        // Would show as "ko,54,9.99,0001" and "emit 10:15".
        {u"\u202E1000,99.9,45,ok", u"\uFFFD1000,99.9,45,ok"},
        {u"\u202E51:01 time", u"\uFFFD51:01 time"},
        {u"a\u200E\u200F\u061C\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069b",
         u"a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Units(c.shown).toStdString());
        for (const auto& [where, shown] : ShowEverywhere(CString(std::u16string(c.sent)))) {
            EXPECT_EQ(shown, Units(c.shown)) << where;
        }
    }
}

// The stand-ins' tables against the toolkit's own Unicode data: every
// format character is invisible, and digits are what it calls digits.
TEST(ShownTextTest, TheCharacterTablesAgreeWithTheToolkit) {
    ASSERT_EQ(QChar::currentUnicodeVersion(), QChar::Unicode_14_0)
        << "the tables are of Unicode 14";
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::category(c) == QChar::Other_Format) {
            EXPECT_TRUE(IsInvisible(c)) << std::hex << static_cast<unsigned>(c);
        }
        EXPECT_EQ(IsDecimalDigit(c), QChar::category(c) == QChar::Number_DecimalDigit)
            << std::hex << static_cast<unsigned>(c);
    }
}

// Right-to-left letters and Arabic digits beside numbers, which the
// bidirectional rules would turn around together with the fields beside
// them; the first showed as "1000,,23.5,,45,,10:15,,\u05F3".
constexpr std::u16string_view kSpoofs[] = {
    u"\u05F3,,10:15,,45,,23.5,,1000", u"\u05D0,1,2,x",
    u"2000,,50,,99,,\u05F3 12:00",    u"\u0627,10,20,30",
    u"\u0661\u0662,,\u0663\u0664,5",  u"1000,\u05D0 23.5,45 \u05D1,10:15",
    u"\u202E1000,99.9,\u05D0",        u"\U00010900,1,2",
};

TEST(ShownTextTest, FieldsShowLeftToRightInTheOrderTheyCame) {
    for (const std::u16string_view sent : kSpoofs) {
        SCOPED_TRACE(Units(sent).toStdString());
        BoundDlg dialog;
        dialog.m_strMessage = dialog.m_strTime = CString(std::u16string(sent));
        InspectModal(dialog, [&](QWidget& window) {
            auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
            auto* time = Control<QLabel>(window, IDC_TIME);
            ASSERT_TRUE(edit != nullptr && time != nullptr);
            const QTextBlock block = edit->document()->firstBlock();
            const QTextLayout& layout = LaidOut(*edit, block);
            ASSERT_EQ(layout.lineCount(), 1);
            const FieldSpans shown = FieldSpansOf(layout, block.text());
            ASSERT_EQ(shown.size(), SplitFieldCount(sent));
            EXPECT_TRUE(InOrder(shown)) << "in the edit";
            EXPECT_TRUE(InOrder(LabelFieldSpans(time->text(), time->font()))) << "in a label";
        });
    }
    // The oracle sees the fault: bare, the first text shows its fields
    // turned around.
    EXPECT_FALSE(InOrder(LabelFieldSpans(Units(kSpoofs[0]), QFont())));
}

TEST(ShownTextTest, TheLeftmostGlyphIsTheFirstCharacterSent) {
    BoundDlg dialog;
    dialog.m_strMessage = CString(std::u16string(kSpoofs[0]));
    InspectModal(dialog, [&](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(LeftmostCharacter(*edit, edit->document()->firstBlock()), QChar(0x05F3));
    });
}

// Each paragraph of the edit keeps its fields in order, even when a field
// runs over a line end.
TEST(ShownTextTest, EveryParagraphOfTheEditIsLaidOutLeftToRight) {
    BoundDlg dialog;
    dialog.m_strMessage = CString(std::u16string(u"x\n\u05D0 5,,6,,7\n\u0627,8"));
    InspectModal(dialog, [&](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        const std::size_t fields[] = {1, 3, 2};
        QTextBlock block = edit->document()->begin();
        for (const std::size_t count : fields) {
            ASSERT_TRUE(block.isValid());
            SCOPED_TRACE(block.text().toStdString());
            const FieldSpans spans = FieldSpansOf(LaidOut(*edit, block), block.text());
            EXPECT_EQ(spans.size(), count);
            EXPECT_TRUE(InOrder(spans));
            block = block.next();
        }
    });
}

// What leaves the window is what it shows: stand-ins included, none of the
// layer's own marks.
TEST(ShownTextTest, CopyGivesTheShownText) {
    const struct {
        std::u16string_view sent, copied;
    } cases[] = {
        {u"\u05D0,1,2,x", u"\u05D0,1,2,x"},
        {u"\u202E1000,2\u200B3.5,\u05F3", u"\uFFFD1000,2\uFFFD3.5,\u05F3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Units(c.sent).toStdString());
        BoundDlg dialog;
        dialog.m_strMessage = CString(std::u16string(c.sent));
        InspectModal(dialog, [&](QWidget& window) {
            auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
            ASSERT_NE(edit, nullptr);
            QGuiApplication::clipboard()->clear();
            edit->selectAll();
            edit->copy();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), Units(c.copied));
            ASSERT_TRUE(dialog.UpdateData(true));
            EXPECT_EQ(ToQString(dialog.m_strMessage), Units(c.copied)) << "read back";
        });
    }
}

// A control whose first fields are values shows every invisible character
// there; another keeps a joiner between letters, and so does the first past
// those fields.
TEST(ShownTextTest, ValueFieldsShowEveryInvisibleCharacter) {
    const std::u16string sent =
        u"a\u200Db,1,2,c\u200Dd \U0001F468\u200D\U0001F469\u200D\U0001F467 \u2764\uFE0F";
    BoundDlg dialog;
    dialog.m_strMessage = dialog.m_strTime = CString(sent);
    InspectModal(dialog, [&](QWidget& window) {
        dialog.SetControlValueFields(IDC_MESSAGE, 3);
        dialog.m_strMessage = CString(sent + u" ");
        ASSERT_TRUE(dialog.UpdateData(false));
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        auto* time = Control<QLabel>(window, IDC_TIME);
        ASSERT_TRUE(edit != nullptr && time != nullptr);
        EXPECT_EQ(
            FromShownQString(edit->toPlainText()).str(),
            u"a\uFFFDb,1,2,c\u200Dd \U0001F468\u200D\U0001F469\u200D\U0001F467 \u2764\uFE0F ");
        EXPECT_EQ(FromShownQString(time->text()).str(), sent);
        // The emoji still shape: a family of three is one glyph, and a heart
        // with its variation selector one more.
        const QTextLayout& layout = LaidOut(*edit, edit->document()->firstBlock());
        const int family = static_cast<int>(edit->toPlainText().indexOf(QChar(0xD83D)));
        EXPECT_EQ(GlyphCount(layout, family, 8), 1) << "the family";
        EXPECT_EQ(GlyphCount(layout, family + 9, 2), 1) << "the heart";
    });
}

// The display direction compares the control's text with the text as it
// would be shown, so a text with direction controls is not written anew on
// every refresh, which would flicker and lose the selection.
TEST(ShownTextTest, UnchangedTextIsNotWrittenAgain) {
    BoundDlg dialog;
    dialog.m_strMessage = CString(std::u16string(u"\u202E\u05D0 1000,\u2067x"));
    InspectModal(dialog, [&](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        const QSignalSpy written(edit, &QPlainTextEdit::textChanged);
        EXPECT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(written.count(), 0);
        dialog.m_strMessage = CString(std::u16string(u"\u202Dother"));
        EXPECT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(written.count(), 1);
        EXPECT_EQ(edit->toPlainText(), Units(u"\uFFFDother"));
    });
}

// The edit's document holds line ends, line and paragraph separators, its
// own frame marks and no-break spaces otherwise than given; the edit still
// reads back the text it was given, and is not written again with it.
TEST(ShownTextTest, TheEditKeepsTheTextItWasGiven) {
    const std::u16string_view texts[] = {u"10:15\r\n", u"a\rb",     u"a\nb\n",   u"a\u00A0b",
                                         u"a\u2028b",  u"a\u2029b", u"a\uFDD0b", u"\uFDD1"};
    for (const std::u16string_view text : texts) {
        SCOPED_TRACE(Units(text).toStdString());
        BoundDlg dialog;
        dialog.m_strMessage = CString(std::u16string(text));
        InspectModal(dialog, [&](QWidget& window) {
            auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
            ASSERT_NE(edit, nullptr);
            const QSignalSpy written(edit, &QPlainTextEdit::textChanged);
            EXPECT_TRUE(dialog.UpdateData(false));
            EXPECT_EQ(written.count(), 0) << "written again";
            dialog.m_strMessage = CString();
            ASSERT_TRUE(dialog.UpdateData(true));
            EXPECT_EQ(ToQString(dialog.m_strMessage), Units(text));
        });
    }
}

// What the user types is the edit's text from then on.
TEST(ShownTextTest, TypingReplacesTheGivenText) {
    BoundDlg dialog;
    dialog.m_strMessage = CString(u"10:15\r\n");
    InspectModal(dialog, [&](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText("x");
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(ToQString(dialog.m_strMessage), QString("10:15\nx"));
    });
}

// The isolates around the fields of a right-to-left text are no characters
// of it: the limit of 255 counts the text as sent, typing and reading back
// alike.
TEST(ShownTextTest, TheLayersMarksCountForNoLimit) {
    BoundDlg dialog;
    dialog.m_strMessage = CString(std::u16string(254, u'\u05D0'));
    InspectModal(dialog, [&](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->toPlainText().size(), 256) << "shown in its isolate";
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText("xy");
        EXPECT_EQ(edit->toPlainText().size(), 256) << "a 256th character was taken";
        edit->insertPlainText("x");
        EXPECT_EQ(edit->toPlainText().size(), 257) << "the 255th character was refused";
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.m_strMessage.GetLength(), 255);
    });
}

}  // namespace
