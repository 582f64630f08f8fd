/*
 * Tests the exchange between a dialog's fields and its controls, using BoundDlg's bindings in an
 * open dialog. UpdateData(false) writes fields to controls and UpdateData(true) reads them back,
 * stopping at the first control whose text doesn't convert or is too long. Each test of the suite
 * runs once per entry of kNumberLocales, with the C library and Qt both switched, because number
 * text must not follow the locale.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <string>
#include <vector>

#include "bound_dialog.h"
#include "framework/data_exchange.h"
#include "framework/qt_text.h"
#include "framework/win_app.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/message_boxes.h"
#include "tests/support/process_locale.h"
#include "tests/support/qt_locale.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"

namespace {

// A missing label yields a text naming its id, so the caller's comparison fails with a useful
// message instead of dereferencing null.
QString LabelText(QWidget& window, int id) {
    auto* label = Control<QLabel>(window, id);
    return label != nullptr ? label->text() : QStringLiteral("(no label %1)").arg(id);
}

// A missing label ends only this helper; the calling test carries on with the control unchanged.
void SetLabelText(QWidget& window, int id, const QString& text) {
    auto* label = Control<QLabel>(window, id);
    ASSERT_NE(label, nullptr) << id;
    label->setText(text);
}

// The window's numbers keep a full stop under a decimal comma in both the C
// library and Qt.
class DataExchangeTest : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { m_locale.Apply(GetParam()); }

  private:
    // Cuts the encoding off the C library's locale name, so "de_DE.UTF-8" becomes "de_DE", while
    // "C" has no full stop and stays whole.
    const ScopedQtLocale m_qtLocale{QLocale(QString::fromLatin1(GetParam()).section('.', 0, 0))};
    NumberLocale m_locale;
};

TEST_P(DataExchangeTest, OpeningShowsTheFields) {
    BoundDlg dialog;
    dialog.m_nPlace = 1000;
    dialog.m_dTemp = 23.5;
    dialog.m_strTime = u"12:34:56";
    InspectModal(dialog, [](QWidget& window) {
        EXPECT_EQ(LabelText(window, IDC_PLACE), "1000");
        EXPECT_EQ(LabelText(window, IDC_TEMP), "23.5");
        EXPECT_EQ(LabelText(window, IDC_HUMID), "0");
        EXPECT_EQ(LabelText(window, IDC_TIME), "12:34:56");
        // Replaced by the empty field, not left at its template text.
        EXPECT_EQ(LabelText(window, IDC_SENDER), "");
    });
}

// Reals keep at most 15 significant digits and lose trailing zeros. So 0.1 + 0.2, stored as
// 0.30000000000000004, shows as 0.3, and 45.0 as 45. The 18 digits of 123456789012345678 don't fit
// and turn into an exponent form, while 1234567.25 needs only nine and stays plain. Negative zero
// keeps its sign.
TEST_P(DataExchangeTest, DisplayWritesIntegersAsPercentDAndRealsAsPercentG15) {
    const struct {
        int place;
        double temp;
        const char* placeText;
        const char* tempText;
    } cases[] = {
        {0, 0.0, "0", "0"},
        {1000, 23.5, "1000", "23.5"},
        {-1000, 45.0, "-1000", "45"},
        {7, 23.456789, "7", "23.456789"},
        {INT_MIN, 1e-5, "-2147483648", "1e-05"},
        {INT_MAX, 0.1 + 0.2, "2147483647", "0.3"},
        {1, -0.0, "1", "-0"},
        {2, 1e21, "2", "1e+21"},
        {3, 1234567.25, "3", "1234567.25"},
        {4, 123456789012345678.0, "4", "1.23456789012346e+17"},
        {5, -2.5, "5", "-2.5"},
    };
    BoundDlg dialog;
    InspectModal(dialog, [&dialog, &cases](QWidget& window) {
        // The rows share one open dialog, so each must replace the text that the row before it
        // left.
        for (const auto& c : cases) {
            dialog.m_nPlace = c.place;
            dialog.m_dTemp = c.temp;
            EXPECT_TRUE(dialog.UpdateData(false));
            EXPECT_EQ(LabelText(window, IDC_PLACE), c.placeText);
            EXPECT_EQ(LabelText(window, IDC_TEMP), c.tempText);
        }
    });
}

TEST_P(DataExchangeTest, DisplayRewritesAControlOnlyWhenItsTextDiffers) {
    BoundDlg dialog;
    dialog.m_strMessage = u"1000,23.5,45,12:00";
    InspectModal(dialog, [&dialog](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        // Attached after the dialog has opened, so the first filling of the control isn't counted.
        QSignalSpy rewrites(edit, &QPlainTextEdit::textChanged);
        // The field still equals the control's text, so nothing may be written. Setting the text
        // again would move the user's cursor to the start and drop the undo history.
        EXPECT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(rewrites.count(), 0);
        dialog.m_strMessage = u"2000,20,40,12:02";
        EXPECT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(rewrites.count(), 1);
        EXPECT_EQ(edit->toPlainText(), "2000,20,40,12:02");
    });
}

TEST_P(DataExchangeTest, SaveReadsEveryControlBack) {
    BoundDlg dialog;
    InspectModal(dialog, [&dialog](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        // Exactly at the limit of 255. Each of these characters takes three bytes in UTF-8, 765 in
        // all, so the test also shows that the limit counts characters and not bytes.
        const QString longest(255, QChar(u'あ'));
        edit->setPlainText(longest);
        SetLabelText(window, IDC_SENDER, "192.168.0.7");
        // Blanks, tabs and line breaks around a number are accepted, and a real may have an
        // exponent: "2.5e3" reads as 2500.
        SetLabelText(window, IDC_PLACE, " -42 ");
        SetLabelText(window, IDC_TEMP, "2.5e3");
        SetLabelText(window, IDC_HUMID, "\t45.25\n");
        SetLabelText(window, IDC_TIME, "12:00");
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(ToQString(dialog.m_strMessage), longest);
        EXPECT_EQ(ToQString(dialog.m_strSender), "192.168.0.7");
        EXPECT_EQ(dialog.m_nPlace, -42);
        EXPECT_EQ(dialog.m_dTemp, 2500.0);
        EXPECT_EQ(dialog.m_dHumid, 45.25);
        EXPECT_EQ(ToQString(dialog.m_strTime), "12:00");
    });
}

// Each row breaks one control, except the last, which breaks two to show that only the first is
// reported. The order is that of BoundDlg's DoDataExchange: message, sender, place, temperature,
// humidity, time. 2147483648 is one more than the largest int, and "2,5" is refused even under the
// locale that writes a decimal comma.
TEST_P(DataExchangeTest, FailedReadTellsTheUserMovesTheFocusAndKeepsTheDialogOpen) {
    const char* const integer = "Enter an integer.";
    const char* const number = "Enter a number.";
    const struct {
        const char* name;
        QString message;
        const char* place;
        const char* temp;
        const char* expected;
        int focus;
    } cases[] = {
        {"256 characters", QString(256, QChar(u'x')), "1", "2",
         "Enter no more than 255 characters.", IDC_MESSAGE},
        {"letters for an integer", "ok", "abc", "2", integer, IDC_PLACE},
        {"empty integer", "ok", "", "2", integer, IDC_PLACE},
        {"trailing letters", "ok", "12abc", "2", integer, IDC_PLACE},
        {"fraction for an integer", "ok", "1.5", "2", integer, IDC_PLACE},
        {"beyond int", "ok", "2147483648", "2", integer, IDC_PLACE},
        {"letters for a real", "ok", "1", "x", number, IDC_TEMP},
        {"decimal comma", "ok", "1", "2,5", number, IDC_TEMP},
        {"two numbers", "ok", "1", "2 3", number, IDC_TEMP},
        {"empty real", "ok", "1", "", number, IDC_TEMP},
        {"only the first failure", "ok", "abc", "x", integer, IDC_PLACE},
    };
    const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    BoundDlg dialog;
    InspectModal(dialog, [&](QWidget& window) {
        ASSERT_EQ(ToQString(AfxGetApp()->GetAppName()), appName);
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        // All rows run in the same open dialog, so a failed read that closed it would spoil the
        // rows after it.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            edit->setPlainText(c.message);
            SetLabelText(window, IDC_PLACE, c.place);
            SetLabelText(window, IDC_TEMP, c.temp);
            // Valid values for the controls behind the failing one. If the read went on past the
            // failure, they would replace the -1.0 and "before" set below.
            SetLabelText(window, IDC_HUMID, "3");
            SetLabelText(window, IDC_TIME, "later");
            // Fields after the failing control keep their values.
            dialog.m_dHumid = -1.0;
            dialog.m_strTime = u"before";

            std::vector<MessageBoxes::Box> boxes;
            {
                // Must exist before the click: the message box is modal, so without something to
                // answer it the click would not return. The boxes are copied out because the
                // answerer ends with this block.
                const MessageBoxes answerer;
                Click(window, IDOK);
                boxes = answerer.Seen();
            }
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.expected);
            EXPECT_EQ(boxes[0].caption, appName);
            EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
            EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);

            EXPECT_TRUE(window.isVisible());
            // The dialog is the active modal window again, so the message box is gone and the
            // dialog takes input.
            EXPECT_EQ(QApplication::activeModalWidget(), &window);
            // The offscreen platform activates no window when the box closes,
            // so the dialog's own focus child tells where the focus went.
            ASSERT_NE(window.focusWidget(), nullptr);
            // A control's object name is its id in decimal, which is how the focused one is
            // recognised.
            EXPECT_EQ(window.focusWidget()->objectName(), QString::number(c.focus));
            EXPECT_EQ(dialog.m_dHumid, -1.0);
            EXPECT_EQ(ToQString(dialog.m_strTime), "before");
        }
    });
}

TEST_P(DataExchangeTest, UpdateDataTellsWhetherTheReadWentThrough) {
    BoundDlg dialog;
    InspectModal(dialog, [&dialog](QWidget& window) {
        SetLabelText(window, IDC_PLACE, "x");
        // Lives until the callback ends, so its count covers both reads: one box from the failed
        // read, and still one after the good read shows none.
        const MessageBoxes boxes;
        EXPECT_FALSE(dialog.UpdateData(true));
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(boxes.Seen()[0].text, "Enter an integer.");
        SetLabelText(window, IDC_PLACE, "12");
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(dialog.m_nPlace, 12);
    });
}

INSTANTIATE_TEST_SUITE_P(Locales, DataExchangeTest, testing::ValuesIn(kNumberLocales),
                         [](const testing::TestParamInfo<const char*>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a locale name with a full stop or hyphen can't be used as
                             // it is. Names must also be unique, so a second locale besides "C"
                             // would need a name of its own here.
                             return std::string(param.param) == "C" ? std::string("C")
                                                                    : std::string("de_DE");
                         });

}  // namespace
