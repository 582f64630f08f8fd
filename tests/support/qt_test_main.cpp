// The main of the widget tests: one QApplication for the whole executable,
// on the offscreen platform unless the environment names another.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "framework/dialog_layout.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // As the program's entry routine: no loop ends because a window closed,
    // and menus and boxes speak Japanese.
    QApplication::setQuitOnLastWindowClosed(false);
    UseDialogFontEverywhere();
    return RUN_ALL_TESTS();
}
