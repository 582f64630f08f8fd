/*
 * Checks which handler a message reaches: the dialog's own entries come first, then those of its
 * base class, and a help command that no dialog takes goes to the application. The dialog classes
 * differ in their message maps and count what their handlers receive. Most tests click, press F1
 * or fire a timer on the open window and compare the counters. The application object is shared by
 * the tests, so the fixture resets its help counter before each one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/run_modal.h"
#include "tests/support/test_app.h"
#include "tests/support/timers.h"

namespace {

// Takes the second button and the timer.
class MappedDlg : public CDialog {
  public:
    MappedDlg() : CDialog(IDD_TEST) {}

    int starts = 0;
    std::vector<UINT_PTR> timers;

  protected:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry entries[] = {
            MapCommand<IDC_START, &MappedDlg::OnStart>(),
            MapTimer<&MappedDlg::OnTimer>(),
        };
        // Joins these entries to the base's map, which is where a search goes on when none of them
        // fits.
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

  private:
    void OnStart() { ++starts; }
    void OnTimer(UINT_PTR nIDEvent) { timers.push_back(nIDEvent); }
};

// Takes the button over from its base and leaves the timer to it.
class DerivedDlg : public MappedDlg {
  public:
    int derivedStarts = 0;

  protected:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry entries[] = {
            MapCommand<IDC_START, &DerivedDlg::OnDerivedStart>(),
        };
        // The chain leads to MappedDlg and from there to CDialog. IDC_START is found here first,
        // so OnStart does not run, while a timer message finds no entry here and goes on to
        // MappedDlg's.
        static const MessageMap map{MappedDlg::GetMessageMap(), entries};
        return &map;
    }

  private:
    void OnDerivedStart() { ++derivedStarts; }
};

// Takes the help command before the application can.
class HelpDlg : public CDialog {
  public:
    HelpDlg() : CDialog(IDD_TEST) {}

    int helps = 0;

  protected:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry entries[] = {
            MapCommand<ID_HELP, &HelpDlg::OnHelpKey>(),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

  private:
    void OnHelpKey() { ++helps; }
};

class MessageMapTest : public testing::Test {
  protected:
    // Without the reset, an F1 handled in an earlier test would count in the next, and the results
    // would depend on the order of the tests.
    void SetUp() override { TheTestApp().helpCommands = 0; }
};

TEST_F(MessageMapTest, ButtonCommandReachesTheDialogsHandler) {
    MappedDlg dialog;
    InspectModal(dialog, [&dialog](QWidget& window) {
        Click(window, IDC_START);
        Click(window, IDC_START);
        EXPECT_EQ(dialog.starts, 2);
        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_EQ(TheTestApp().helpCommands, 0);
}

TEST_F(MessageMapTest, HelpKeyFallsThroughToTheApplication) {
    MappedDlg dialog;
    InspectModal(dialog, [](QWidget& window) {
        // MappedDlg has no entry for ID_HELP, so the command that F1 gives passes it by and is
        // counted by the application.
        QTest::keyClick(window.focusWidget(), Qt::Key_F1);
        EXPECT_EQ(TheTestApp().helpCommands, 1);
        EXPECT_TRUE(window.isVisible());
    });
}

TEST_F(MessageMapTest, DialogsEntryComesBeforeTheApplications) {
    HelpDlg dialog;
    InspectModal(dialog, [&dialog](QWidget& window) {
        QTest::keyClick(window.focusWidget(), Qt::Key_F1);
        EXPECT_EQ(dialog.helps, 1);
    });
    EXPECT_EQ(TheTestApp().helpCommands, 0);
}

TEST_F(MessageMapTest, TimerMessageReachesOnTimerWithItsId) {
    MappedDlg dialog;
    InspectModal(dialog, [&dialog](QWidget& window) {
        // A minute is far longer than the test takes, so the two calls recorded below come from
        // FireTimer and not from the clock. SetTimer gives back the id it was asked for.
        EXPECT_EQ(dialog.SetTimer(7, 60000), 7u);
        FireTimer(window, 7);
        FireTimer(window, 7);
        EXPECT_EQ(dialog.timers, (std::vector<UINT_PTR>{7, 7}));
    });
}

TEST_F(MessageMapTest, DerivedEntryOverridesItsBaseAndTheRestComesFromTheBase) {
    DerivedDlg dialog;
    InspectModal(dialog, [&dialog](QWidget& window) {
        Click(window, IDC_START);
        EXPECT_EQ(dialog.derivedStarts, 1);
        EXPECT_EQ(dialog.starts, 0);
        dialog.SetTimer(3, 60000);
        FireTimer(window, 3);
        EXPECT_EQ(dialog.timers, std::vector<UINT_PTR>{3});
    });
}

TEST_F(MessageMapTest, OnCmdMsgRunsOnlyMappedCommands) {
    MappedDlg dialog;
    // Called directly, with no window open: finding and running a command's handler needs only the
    // map. ID_HELP gives false and leaves the application's counter at 0, so the step on to the
    // application is not part of this call.
    EXPECT_TRUE(dialog.OnCmdMsg(IDC_START));
    EXPECT_EQ(dialog.starts, 1);
    EXPECT_FALSE(dialog.OnCmdMsg(ID_HELP));
    EXPECT_FALSE(dialog.OnCmdMsg(4242));
    EXPECT_EQ(TheTestApp().helpCommands, 0);
}

// Without entries the button does nothing and the timer message ends in the
// default handling; the dialog stays as it was.
TEST_F(MessageMapTest, MessagesWithoutEntriesGoToTheDefaultHandling) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&dialog](QWidget& window) {
        Click(window, IDC_START);
        EXPECT_EQ(dialog.SetTimer(5, 60000), 5u);
        FireTimer(window, 5);
        EXPECT_TRUE(window.isVisible());
        // Still the active modal window, so neither message ended the dialog or opened another
        // over it.
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
    });
    EXPECT_EQ(TheTestApp().helpCommands, 0);
}

}  // namespace
