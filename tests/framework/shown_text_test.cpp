#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QString>
#include <QStringView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data_exchange.h"
#include "framework/qt_text.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"

namespace {

class TextDlg : public CDialog {
  public:
    TextDlg() : CDialog(IDD_TEST) {}

    CString m_strMessage;
    CString m_strSender;
    CString m_strTime;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_MESSAGE, m_strMessage);
        DDV_MaxChars(pDX, IDC_MESSAGE, m_strMessage, 255);
        DDX_Text(pDX, IDC_SENDER, m_strSender);
        DDX_Text(pDX, IDC_TIME, m_strTime);
    }
};

// Built unit for unit, so the expectation itself looks for no byte-order mark.
QString Units(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// What the edit, two labels and the title show of one text, and what the
// save direction reads back from them, by where it was seen.
using Seen = std::vector<std::pair<std::string, QString>>;

Seen ShowEverywhere(const CString& text) {
    TextDlg dialog;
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

// U+FEFF and U+FFFE at the start of a text are characters of it, not a
// byte-order mark telling how to read the rest.
TEST(ShownTextTest, ByteOrderMarksCrossAsCharacters) {
    const std::u16string_view texts[] = {u"\uFFFE1000,23.5,45,10:15", u"\uFEFF1000,23.5",
                                         u"\uFEFF\uFFFE", u"10:15\uFFFE\uFEFF"};
    for (const std::u16string_view text : texts) {
        SCOPED_TRACE(Units(text).toStdString());
        for (const auto& [where, shown] : ShowEverywhere(CString(std::u16string(text)))) {
            EXPECT_EQ(shown, Units(text)) << where;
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

constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kRightToLeftMark(0x200F);

// Hebrew or Arabic letters first, which would turn the whole text right to
// left, with a Latin letter and a number after them.
constexpr std::u16string_view kRightToLeftFirst[] = {u"\u05D0\u05D1 x,1000",
                                                     u"\u0627\u0628 x 10:15"};

TEST(ShownTextTest, LabelsLayOutRightToLeftLettersLeftToRight) {
    for (const std::u16string_view text : kRightToLeftFirst) {
        SCOPED_TRACE(Units(text).toStdString());
        TextDlg dialog;
        dialog.m_strSender = CString(std::u16string(text));
        InspectModal(dialog, [&](QWidget& window) {
            auto* label = Control<QLabel>(window, IDC_SENDER);
            ASSERT_NE(label, nullptr);
            // The same text in a plain label beside it, its direction set
            // by a mark: left to right is what the window must show.
            QLabel reference(&window);
            reference.setGeometry(label->geometry());
            reference.setFont(label->font());
            reference.setTextFormat(Qt::PlainText);
            reference.setAlignment(label->alignment());
            const auto drawn = [&](QChar mark) {
                reference.setText(mark + Units(text));
                return reference.grab().toImage();
            };
            const QImage leftToRight = drawn(kLeftToRightMark);
            ASSERT_NE(drawn(kRightToLeftMark), leftToRight) << "the text shows no direction";
            EXPECT_EQ(label->grab().toImage(), leftToRight);
        });
        EXPECT_EQ(ToQString(dialog.m_strSender), Units(text));
    }
}

TEST(ShownTextTest, EveryParagraphOfTheEditIsLaidOutLeftToRight) {
    const QString first = Units(kRightToLeftFirst[0]);
    const QString second = Units(kRightToLeftFirst[1]);
    TextDlg dialog;
    dialog.m_strMessage = CString((first + u'\n' + second).toStdU16String());
    InspectModal(dialog, [&](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        const QImage shown = edit->grab().toImage();
        // Each paragraph set left to right by a mark of its own.
        edit->setPlainText(kLeftToRightMark + first + u'\n' + kLeftToRightMark + second);
        EXPECT_EQ(edit->grab().toImage(), shown);
        // What the second paragraph would look like if its letters set its
        // direction.
        edit->setPlainText(kLeftToRightMark + first + u'\n' + second);
        QTextOption option = edit->document()->defaultTextOption();
        option.setTextDirection(Qt::LayoutDirectionAuto);
        edit->document()->setDefaultTextOption(option);
        EXPECT_NE(edit->grab().toImage(), shown) << "the text shows no direction";
    });
}

// The display direction compares the control's text with the text as it
// would be shown, so a text with direction controls is not written anew on
// every refresh, which would flicker and lose the selection.
TEST(ShownTextTest, UnchangedTextIsNotWrittenAgain) {
    TextDlg dialog;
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
        TextDlg dialog;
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
    TextDlg dialog;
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

// The mark before a right-to-left text is no character of it: the limit of
// 255 counts the text as sent, typing and reading back alike.
TEST(ShownTextTest, TheLeftToRightMarkCountsForNoLimit) {
    TextDlg dialog;
    dialog.m_strMessage = CString(std::u16string(254, u'\u05D0'));
    InspectModal(dialog, [&](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->toPlainText().size(), 255) << "shown with its mark";
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText("xy");
        EXPECT_EQ(edit->toPlainText().size(), 255) << "a 256th character was taken";
        edit->insertPlainText("x");
        EXPECT_EQ(edit->toPlainText().size(), 256) << "the 255th character was refused";
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.m_strMessage.GetLength(), 255);
    });
}

}  // namespace
