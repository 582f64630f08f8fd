/*
 * Checks the About box on its own, for its content and the ways to close it, and then over the
 * main window, opened by the system command. In the second case the main window runs in the
 * bench's loop and the box in a nested one. WithAboutOpen carries the checks into that inner loop
 * and closes the box, after which the test goes on in the outer loop.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string_view>

#include "tests/support/case_name.h"
#include "tests/support/dialog_endings.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/modal_loop.h"
#include "tests/support/watchdog.h"
#include "ui/about_dlg.h"

namespace main_window {
namespace {

// Takes the direct child labels in child order and skips those with a pixmap: the icon is a label
// too and would add an empty text to the list.
QStringList LabelTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->pixmap().isNull()) {
            texts.append(label->text());
        }
    }
    return texts;
}

TEST(AboutBox, ShowsTheProgramItsVersionAndItsRights) {
    CAboutDlg about;
    InspectModal(about, [](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Morvanetic");
        EXPECT_EQ(LabelTexts(window), (QStringList{"Morvanetic Version 1.0",
                                                   "© 2026 Morvanetic developers\nMIT License"}));
        // Screen readers read the texts as they stand.
        for (QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->pixmap().isNull()) {
                QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(label);
                // A failed assertion leaves only this lambda, so the run still gets to end the
                // dialog.
                ASSERT_NE(readable, nullptr);
                EXPECT_EQ(readable->text(QAccessible::Name), label->text());
            }
        }
        const auto icons = window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        const auto icon = std::find_if(icons.begin(), icons.end(),
                                       [](const QLabel* l) { return !l->pixmap().isNull(); });
        ASSERT_NE(icon, icons.end()) << "no icon";
        EXPECT_EQ((*icon)->pixmap().size(), QSize(32, 32));
        QPushButton* ok = Button(window, IDOK);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(window.focusWidget(), ok);
    });
}

class AboutBoxClosing : public testing::TestWithParam<DialogEnding> {};

TEST_P(AboutBoxClosing, Closes) {
    CAboutDlg about;
    // The comparison covers leftOpen too: an ending without effect makes the run cancel the
    // dialog, and that differs from Ended(IDCANCEL) although the result is the same.
    EXPECT_EQ(RunModal(about, GetParam().end), Ended(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxClosing, testing::ValuesIn(DialogEndings()), CaseName());

// The main window with the About box open over it, as its window menu opens it.
class AboutOverMainWindow : public testing::Test {
  protected:
    void WithAboutOpen(QDialog& main, const std::function<void(QDialog& about)>& body) {
        // Must exist before the command is sent, because SendMessage returns only once the box has
        // closed, which the click on OK at the end of this body brings about.
        const ExpectModal<QDialog> inAbout([&](QDialog& about) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
            body(about);
            Click(about, IDOK);
        });
        bench.Dlg().SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        // If no box opened, the body and all its checks were skipped, and only this line would
        // tell.
        EXPECT_TRUE(inAbout.Ran()) << "no About box";
        EXPECT_TRUE(main.isVisible());
    }

    Bench bench;
};

TEST_F(AboutOverMainWindow, IsCentredOnItAndBlocksItsInputOnly) {
    CMorvaneDlg& dlg = bench.Dlg();
    bench.Run([&](QDialog& main) {
        // Taken before the box opens, as the reference for the comparison under it.
        const Texts shown = ShownTexts(main);
        EXPECT_TRUE(dlg.IsWindowEnabled());
        WithAboutOpen(main, [&](QDialog& about) {
            EXPECT_EQ(about.parentWidget(), &main) << "not owned by the main window";
            EXPECT_EQ(about.windowModality(), Qt::WindowModal);
            EXPECT_FALSE(dlg.IsWindowEnabled());
            // Blocked, not disabled: the readings keep their look.
            EXPECT_TRUE(main.isEnabled());
            for (const QWidget* control : main.findChildren<QWidget*>()) {
                EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
            }
            EXPECT_EQ(ShownTexts(main), shown);
            // A click on the start button does not reach it.
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {},
                              Button(main, IDC_BUTTON_START)->geometry().center());
            // The click went to the window handle, where Qt applies the modal block, and not
            // straight to the button. A start would have left a poll timer behind.
            EXPECT_EQ(PollTimer(main), nullptr) << "the start button took a click";
            const QPoint offset = about.frameGeometry().center() - main.frameGeometry().center();
            // The length adds both axes: an offset of (1, -1) gives 2 and passes, (2, 1) gives 3
            // and fails. Centres are whole pixels, so an odd size can shift one slightly.
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
        });
        EXPECT_TRUE(dlg.IsWindowEnabled());
    });
}

TEST_F(AboutOverMainWindow, TicksKeepReachingTheMainWindow) {
    bench.Run([&](QDialog& main) {
        // Reception has to start before the box opens, since the box would block this click.
        Click(main, IDC_BUTTON_START);
        QTimer* poll = PollTimer(main);
        ASSERT_NE(poll, nullptr);
        EXPECT_EQ(poll->interval(), 2000);
        EXPECT_EQ(poll->timerType(), Qt::PreciseTimer);
        WithAboutOpen(main, [&](QDialog&) {
            for (const std::string_view reading : {"1000,23.5,45,10:15", "3000,-4.5,80,10:16"}) {
                // The two readings differ in every field, so a message left from the first cannot
                // pass for the second.
                bench.SendAndTick(reading);
                EXPECT_EQ(ControlText(main, kMessage), reading);
            }
            EXPECT_TRUE(poll->isActive());
        });
    });
}

}  // namespace
}  // namespace main_window
