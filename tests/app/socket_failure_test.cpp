#include "app/morvane_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <optional>

#include "framework/sockets.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/modal_loop.h"
#include "tests/support/watchdog.h"

// This executable's socket support fails to start; linked in place of the
// layer's own.
bool AfxSocketInit() {
    return false;
}

namespace main_window {
namespace {

bool AnyMainWindow() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (IsMainWindow(window)) {
            return true;
        }
    }
    return false;
}

TEST(SocketSupportFailure, ShowsItsMessageAndNoWindow) {
    CMorvaneApp app;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    const Watchdog watchdog;
    // A modal window after the box would be a window that must not open.
    std::optional<NoModalOpens> afterBox;
    const ExpectModal<QMessageBox> inBox([&](QMessageBox& box) {
        text = box.text();
        caption = box.windowTitle();
        icon = box.icon();
        buttons = box.buttons().size();
        EXPECT_FALSE(AnyMainWindow());
        QTest::keyClick(&box, Qt::Key_Return);
        afterBox.emplace();
    });
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(inBox.Ran());
    EXPECT_EQ(text, QString::fromUtf8("Windows ソケットの初期化に失敗しました。"));
    EXPECT_EQ(caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
    EXPECT_FALSE(AnyMainWindow());
}

}  // namespace
}  // namespace main_window
