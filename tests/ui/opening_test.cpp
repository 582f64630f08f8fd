/*
 * Checks the window as it opens, before reception starts: its texts, its focus and its size. Each
 * test runs the dialog through the bench and inspects it in the callback, while it is open.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "tests/support/main_window_bench.h"

namespace main_window {
namespace {

class MainWindowOpening : public testing::Test {
  protected:
    Bench bench;
};

TEST_F(MainWindowOpening, ShowsZerosAndNoTexts) {
    bench.Run([](QDialog& dialog) {
        // The sender label's template text is replaced as well.
        EXPECT_EQ(ShownTexts(dialog), OpeningTexts());
        EXPECT_EQ(PollTimer(dialog), nullptr) << "reception starts only with the button";
    });
}

TEST_F(MainWindowOpening, FocusIsOnOk) {
    bench.Run([](QDialog& dialog) {
        ASSERT_NE(Button(dialog, IDOK), nullptr);
        EXPECT_EQ(dialog.focusWidget(), Button(dialog, IDOK));
    });
}

TEST_F(MainWindowOpening, HasAFixedSize) {
    bench.Run([](QDialog& dialog) {
        const QSize opened = dialog.size();
        EXPECT_FALSE(opened.isEmpty());
        EXPECT_EQ(dialog.minimumSize(), opened);
        EXPECT_EQ(dialog.maximumSize(), opened);
        // With minimum and maximum both equal to the opened size, a request for twice or half of
        // it is clamped back.
        for (const QSize attempt : {opened * 2, opened / 2}) {
            dialog.resize(attempt);
            EXPECT_EQ(dialog.size(), opened);
        }
    });
}

}  // namespace
}  // namespace main_window
