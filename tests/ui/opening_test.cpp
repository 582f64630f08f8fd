#include <gtest/gtest.h>

#include <QDialog>

#include "tests/support/main_window_driver.h"
#include "tests/support/run_modal.h"
#include "tests/support/scoped_endpoint.h"
#include "ui/morvane_dlg.h"

namespace main_window {
namespace {

TEST(MainWindowOpening, ShowsZerosAndNoTexts) {
    const ScopedEndpoint endpoint(0);
    CMorvaneDlg dlg(nullptr, endpoint.get());
    RunModal(dlg, [](QDialog& dialog) {
        // The sender label's template text is replaced as well.
        EXPECT_EQ(ShownTexts(dialog), OpeningTexts());
        EXPECT_EQ(PollTimer(dialog), nullptr) << "reception starts only with the button";
    });
}

TEST(MainWindowOpening, FocusIsOnOk) {
    const ScopedEndpoint endpoint(0);
    CMorvaneDlg dlg(nullptr, endpoint.get());
    RunModal(dlg, [](QDialog& dialog) {
        ASSERT_NE(Button(dialog, IDOK), nullptr);
        EXPECT_EQ(dialog.focusWidget(), Button(dialog, IDOK));
    });
}

TEST(MainWindowOpening, HasAFixedSize) {
    const ScopedEndpoint endpoint(0);
    CMorvaneDlg dlg(nullptr, endpoint.get());
    RunModal(dlg, [](QDialog& dialog) {
        const QSize opened = dialog.size();
        EXPECT_FALSE(opened.isEmpty());
        EXPECT_EQ(dialog.minimumSize(), opened);
        EXPECT_EQ(dialog.maximumSize(), opened);
        for (const QSize attempt : {opened * 2, opened / 2}) {
            dialog.resize(attempt);
            EXPECT_EQ(dialog.size(), opened);
        }
    });
}

}  // namespace
}  // namespace main_window
