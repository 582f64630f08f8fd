/*
 * Checks menus loaded from resources, popups tracked at a point on the screen, and the window menu
 * with items added to it. The popup runs a loop of its own, so a test registers an ExpectModal
 * before it opens one; that acts inside the loop, and Ran tells afterwards whether it did. A
 * chosen command reaches the owner later, through the dialog's event loop, which is why the tests
 * wait for it. The dialog classes record what arrives, for comparison once the dialog has ended.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <vector>

#include "framework/dialog.h"
#include "framework/menu.h"
#include "test_resources.h"
#include "tests/support/modal_loop.h"
#include "tests/support/popups.h"
#include "tests/support/run_modal.h"
#include "tests/support/watchdog.h"

namespace {

TEST(Menu, LoadsItsPopupsFromTheResources) {
    CMenu menu;
    EXPECT_EQ(menu.GetSubMenu(0), nullptr) << "an empty menu has no popup";
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    // A loaded menu refuses another load and keeps its content, as the checks that follow show.
    // DestroyMenu likewise succeeds once and then has nothing left to destroy.
    EXPECT_FALSE(menu.LoadMenu(IDR_TEST_MENU)) << "loaded twice into one object";
    EXPECT_EQ(menu.GetMenuItemCount(), 1);
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(menu.GetSubMenu(0), popup) << "the same popup, the same object";
    EXPECT_EQ(menu.GetSubMenu(1), nullptr);
    EXPECT_EQ(menu.GetSubMenu(-1), nullptr);
    EXPECT_EQ(popup->GetSubMenu(0), nullptr) << "a command item is no popup";
    EXPECT_EQ(ItemTexts(*popup->GetQMenu()), (QStringList{"&First", "-", "Second"}));

    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_FALSE(menu.DestroyMenu());
    EXPECT_EQ(menu.GetSubMenu(0), nullptr);
}

TEST(Menu, MissingResourceLoadsNothing) {
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu(IDR_TEST_MENU + 99));
    EXPECT_EQ(menu.GetSubMenu(0), nullptr);
    // -1 tells a menu that was not loaded from a loaded one that has no items.
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
    EXPECT_FALSE(menu.DestroyMenu());
}

// Records each command of the test menu and what was going on when it came.
class CommandDlg : public CDialog {
  public:
    CommandDlg() : CDialog(IDD_TEST) {}

    // The state at the moment the handler ran, copied then because both flags may have changed by
    // the time the test looks.
    struct Command {
        UINT id;
        bool popupOpen;
        bool trackReturned;
    };
    std::vector<Command> commands;
    // Set by the test once TrackPopupMenu has returned, so that a command handled earlier is
    // recorded with false.
    bool trackReturned = false;

  protected:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry entries[] = {
            MapCommand<IDM_TEST_FIRST, &CommandDlg::OnFirst>(),
            MapCommand<IDM_TEST_SECOND, &CommandDlg::OnSecond>(),
        };
        // Built on the first call and kept, so the returned pointer stays valid. The base's map is
        // fetched by a qualified call; an unqualified one would come back to this override.
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

  private:
    void Record(UINT id) {
        commands.push_back({id, QApplication::activePopupWidget() != nullptr, trackReturned});
    }
    void OnFirst() { Record(IDM_TEST_FIRST); }
    void OnSecond() { Record(IDM_TEST_SECOND); }
};

TEST(Menu, ChosenCommandReachesTheOwnerAfterThePopupClosed) {
    CommandDlg dialog;
    RunModal(dialog, [&](QDialog& window) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
        // A point inside the window turned into screen coordinates, which is what TrackPopupMenu
        // takes and where the popup's corner is expected.
        const QPoint at = window.mapToGlobal(QPoint(10, 20));
        const ExpectModal<QMenu> inPopup([&](QMenu& popup) {
            EXPECT_EQ(popup.geometry().topLeft(), at);
            ChooseItem(popup, "Second");
        });
        EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x(),
                                                       at.y(), &dialog));
        dialog.trackReturned = true;
        EXPECT_TRUE(inPopup.Ran());
        EXPECT_TRUE(dialog.commands.empty()) << "the command ran inside the popup's loop";
        // The menu goes while its command is still on the way, so the command has to arrive
        // without it.
        menu.DestroyMenu();
        // Runs the event loop until the command has come, for five seconds at most.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.commands.empty(); }, 5000));
    });
    ASSERT_EQ(dialog.commands.size(), 1u);
    EXPECT_EQ(dialog.commands[0].id, IDM_TEST_SECOND);
    EXPECT_FALSE(dialog.commands[0].popupOpen);
    EXPECT_TRUE(dialog.commands[0].trackReturned);
}

TEST(Menu, DismissedPopupSendsNothing) {
    CommandDlg dialog;
    RunModal(dialog, [&](QDialog& window) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
        const ExpectModal<QMenu> inPopup(
            [](QMenu& popup) { QTest::keyClick(&popup, Qt::Key_Escape); });
        const QPoint at = window.mapToGlobal(QPoint(10, 20));
        // True although nothing was chosen: the result tells that the popup was shown, not that a
        // command follows.
        EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(0, at.x(), at.y(), &dialog));
        EXPECT_TRUE(inPopup.Ran());
        // Gives a command sent by mistake time to arrive before the check that there is none.
        QTest::qWait(20);
    });
    EXPECT_TRUE(dialog.commands.empty());
}

TEST(Menu, NothingToShowShowsNothing) {
    CommandDlg dialog;
    CMenu unloaded;
    // Two separate reasons to refuse: a menu that was never loaded, and below it a loaded popup
    // without an owner to take its commands.
    EXPECT_FALSE(unloaded.TrackPopupMenu(0, 0, 0, &dialog));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    EXPECT_FALSE(menu.GetSubMenu(0)->TrackPopupMenu(0, 0, 0, nullptr)) << "no owner";
}

// A window menu's commands, as its handler gets them.
class SysCommandDlg : public CDialog {
  public:
    SysCommandDlg() : CDialog(IDD_TEST) {}

    std::vector<UINT> commands;

  protected:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry entries[] = {
            MapSysCommand<&SysCommandDlg::OnSysCommand>(),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

  private:
    void OnSysCommand(UINT nID, LPARAM lParam) {
        commands.push_back(nID);
        // Closing is left to the base class; without this call the Close item would be recorded
        // and the window would stay open.
        CDialog::OnSysCommand(nID, lParam);
    }
};

TEST(WindowMenu, HoldsCloseTakesAppendedItemsAndSendsTheirCommands) {
    SysCommandDlg dialog;
    EXPECT_EQ(dialog.GetSystemMenu(false), nullptr) << "a window menu before the window";
    const ModalRun run = RunModal(dialog, [&](QDialog& window) {
        CMenu* windowMenu = dialog.GetSystemMenu(false);
        ASSERT_NE(windowMenu, nullptr);
        EXPECT_TRUE(windowMenu->AppendMenu(MF_SEPARATOR));
        EXPECT_TRUE(windowMenu->AppendMenu(MF_STRING, 0x0020, u"Extra"));
        // Opens the window menu by Alt and minus, chooses the item and checks the full list of
        // items. The list is copied out while the menu is open and compared after it has closed.
        const auto choose = [&](const QString& item) {
            // The keys reach the active window only. A desktop hands activation
            // back when a popup closes; the offscreen platform does not.
            window.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            QStringList shown;
            const ExpectModal<QMenu> inMenu([&](QMenu& menu) {
                shown = ItemTexts(menu);
                ChooseItem(menu, item);
            });
            QTest::keyClick(&window, Qt::Key_Minus, Qt::AltModifier);
            EXPECT_TRUE(inMenu.Ran());
            EXPECT_EQ(shown, (QStringList{"&Close", "-", "Extra"}));
        };
        choose("Extra");
        // The first command has to arrive before the second is chosen, or the order expected at
        // the end would not be certain.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.commands.size() == 1; }, 5000));
        EXPECT_TRUE(window.isVisible());
        choose("&Close");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    });
    // Close went on to the default handling, which closed as the close box does.
    EXPECT_EQ(run, Ended(IDCANCEL));
    EXPECT_EQ(dialog.commands, (std::vector<UINT>{0x0020, SC_CLOSE}));
    EXPECT_EQ(dialog.GetSystemMenu(false), nullptr) << "the window menu outlived its window";
}

}  // namespace
