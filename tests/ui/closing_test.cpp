/*
 * Checks how the dialog ends and when OK refuses to end it. One suite plays each entry of
 * DialogEndings and compares the result. The other puts an unreadable text into one control,
 * clicks OK, and expects a warning, the focus on that control and a window still open.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/dialog_endings.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/modal_loop.h"

namespace main_window {
namespace {

class MainWindowClosing : public testing::TestWithParam<DialogEnding> {};

// The message field is the window's edit.
TEST_P(MainWindowClosing, EndsWithItsResult) {
    Bench bench;
    EXPECT_EQ(bench.Run(GetParam().end), Ended(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Ways, MainWindowClosing, testing::ValuesIn(DialogEndings(kMessage)),
                         CaseName());

// A control text the window never writes itself, so that reading it back fails.
struct BadText {
    const char* name;
    int id;
    QString text;
    QString message;
};

// The long message has 256 characters, one over the limit of 255. "12x" shows that leading digits
// alone do not make an integer.
const BadText kBadTexts[] = {
    {"CodeNotAnInteger", IDC_STATIC_PLACE1, "abc", "Enter an integer."},
    {"CodeWithTrailingText", IDC_STATIC_PLACE3, "12x", "Enter an integer."},
    {"TemperatureNotANumber", IDC_STATIC_TEMP2, "abc", "Enter a number."},
    {"HumidityEmpty", IDC_STATIC_HUMID3, "", "Enter a number."},
    {"MessageTooLong", kMessage, QString(256, u'x'), "Enter no more than 255 characters."},
};

// Looks for an edit first, then a label. An id that matches neither marks the test as failed but
// lets it run on.
void SetControlText(QDialog& dialog, int id, const QString& text) {
    if (auto* edit = dialog.findChild<QPlainTextEdit*>(Name(id))) {
        edit->setPlainText(text);
    } else if (auto* label = dialog.findChild<QLabel*>(Name(id))) {
        label->setText(text);
    } else {
        ADD_FAILURE() << "no text control " << id;
    }
}

// GoogleTest finds this through the argument's namespace and prints the case name in failure
// messages.
void PrintTo(const BadText& tested, std::ostream* os) {
    *os << tested.name;
}

class MainWindowSaveError : public testing::TestWithParam<BadText> {};

TEST_P(MainWindowSaveError, OkShowsTheMessageAndKeepsTheWindowOpen) {
    const BadText& bad = GetParam();
    Bench bench;
    QString shown;
    // Starts as something other than Warning, so the check after the run also fails if no box
    // appeared.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const ModalRun run = bench.Run([&](QDialog& dialog) {
        SetControlText(dialog, bad.id, bad.text);
        // Has to exist before the click: the box is expected while OK is still being handled, and
        // Ran() is asked right afterwards.
        const ExpectModal<QMessageBox> inBox([&](QMessageBox& box) {
            shown = box.text();
            icon = box.icon();
            ASSERT_EQ(box.buttons().size(), 1);
            QTest::mouseClick(box.buttons().front(), Qt::LeftButton);
        });
        Click(dialog, IDOK);
        EXPECT_TRUE(inBox.Ran()) << "no box while OK was handled";
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), Name(bad.id)) << "focus on the bad control";
    });
    EXPECT_EQ(shown, bad.message);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(run.leftOpen);
}

INSTANTIATE_TEST_SUITE_P(Texts, MainWindowSaveError, testing::ValuesIn(kBadTexts), CaseName());

}  // namespace
}  // namespace main_window
