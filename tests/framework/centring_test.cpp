/*
 * Checks where modal dialogs open: in the middle of the screen's available area without an owner,
 * otherwise in the middle of the owner's frame. The checks run inside InspectModal's callback,
 * while the dialog is open, and the owned case nests a second dialog in the first one's callback
 * so that the owner is still on screen.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>
#include <cstdlib>

#include "test_resources.h"
#include "tests/support/run_modal.h"

namespace {

// Centres may differ by the half pixel that an odd difference of sizes leaves.
void ExpectCentredOn(const QWidget& window, const QRect& area) {
    // QRect centres are whole pixels. In an area from 0 to 199 the centre is 99; a window 101 wide
    // has its centre at 99 when placed at 49 and at 100 when placed at 50, and both pass.
    const QPoint centre = window.frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - area.center().x()), 1)
        << "window " << window.frameGeometry().x() << "," << window.frameGeometry().y();
    EXPECT_LE(std::abs(centre.y() - area.center().y()), 1)
        << "window " << window.frameGeometry().x() << "," << window.frameGeometry().y();
}

TEST(CentringTest, DialogWithoutOwnerIsCentredOnTheScreen) {
    for (unsigned id : {IDD_TEST, IDD_SMALL}) {
        CDialog dialog(id);
        InspectModal(dialog, [](QWidget& window) {
            ExpectCentredOn(window, window.screen()->availableGeometry());
        });
    }
}

TEST(CentringTest, OwnedDialogIsCentredOnItsOwner) {
    const struct {
        const char* name;
        bool passOwner;  // otherwise the owner is the window active at DoModal
    } cases[] = {
        {"owner passed", true},
        {"active window", false},
    };
    for (const auto& c : cases) {
        CDialog owner(IDD_TEST);
        InspectModal(owner, [&c, &owner](QWidget& ownerWindow) {
            // Away from the screen's centre, where the owner opened.
            ownerWindow.move(30, 40);
            // Lets Qt handle the move before the frame is read.
            QCoreApplication::processEvents();
            const QRect ownerFrame = ownerWindow.frameGeometry();
            // If the owner still sat mid-screen, a dialog wrongly centred on the screen would pass
            // too.
            ASSERT_GT((ownerFrame.center() - ownerWindow.screen()->availableGeometry().center())
                          .manhattanLength(),
                      20);
            CDialog dialog(IDD_SMALL, c.passOwner ? &owner : nullptr);
            InspectModal(dialog, [&c, &ownerFrame](QWidget& window) {
                SCOPED_TRACE(c.name);
                ExpectCentredOn(window, ownerFrame);
            });
        });
    }
}

}  // namespace
