/*
 * Tests the timers of a dialog: SetTimer returns the id it was given once the window exists and 0
 * before that, and a QTimer per id hangs on the window as its child. A small dialog records the
 * ids its handler receives. The tests look the QTimer up in the window and drive it through Fire,
 * since intervals of 30 to 60 seconds are too long to run out during a test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "test_resources.h"
#include "tests/support/run_modal.h"
#include "tests/support/timers.h"

namespace {

class TimerDlg : public CDialog {
  public:
    TimerDlg() : CDialog(IDD_TEST) {}

    std::vector<UINT_PTR> timers;

  protected:
    const MessageMap* GetMessageMap() const override {
        static constexpr MessageMapEntry entries[] = {
            MapTimer<&TimerDlg::OnTimer>(),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

  private:
    void OnTimer(UINT_PTR nIDEvent) { timers.push_back(nIDEvent); }
};

// Finds a timer by its object name, the id in decimal, among the window's direct children only, so
// a timer inside a control is not counted.
QList<QTimer*> TimersOf(QWidget& window, UINT_PTR id) {
    return window.findChildren<QTimer*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

TEST(TimerTest, NoTimerBeforeTheWindowExists) {
    TimerDlg dialog;
    EXPECT_EQ(dialog.SetTimer(7, 1000), 0u);
}

TEST(TimerTest, SetTimerStartsOneRepeatingTimerPerId) {
    TimerDlg dialog;
    InspectModal(dialog, [&dialog](QWidget& window) {
        EXPECT_EQ(dialog.SetTimer(7, 60000), 7u);
        EXPECT_EQ(dialog.SetTimer(8, 50000), 8u);
        const QList<QTimer*> seven = TimersOf(window, 7);
        const QList<QTimer*> eight = TimersOf(window, 8);
        ASSERT_EQ(seven.size(), 1);
        ASSERT_EQ(eight.size(), 1);
        EXPECT_TRUE(seven[0]->isActive());
        EXPECT_FALSE(seven[0]->isSingleShot());
        EXPECT_EQ(seven[0]->interval(), 60000);
        EXPECT_EQ(eight[0]->interval(), 50000);
        // Fired in the order 8, 7, 7, so the record shows that each shot carries its own id and
        // that 7 repeats.
        Fire(*eight[0]);
        Fire(*seven[0]);
        Fire(*seven[0]);
        EXPECT_EQ(dialog.timers, (std::vector<UINT_PTR>{8, 7, 7}));
        EXPECT_TRUE(seven[0]->isActive());
    });
}

TEST(TimerTest, SameIdAgainReplacesTheTimer) {
    TimerDlg dialog;
    InspectModal(dialog, [&dialog](QWidget& window) {
        dialog.SetTimer(7, 60000);
        EXPECT_EQ(dialog.SetTimer(7, 30000), 7u);
        // Let a timer the layer let go of be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QTimer*> timers = TimersOf(window, 7);
        ASSERT_EQ(timers.size(), 1);
        EXPECT_TRUE(timers[0]->isActive());
        EXPECT_EQ(timers[0]->interval(), 30000);
        // A count started afresh at 30000 ms still has nearly all of it left here.
        EXPECT_GT(timers[0]->remainingTime(), 20000);
        Fire(*timers[0]);
        EXPECT_EQ(dialog.timers, std::vector<UINT_PTR>{7});
    });
}

TEST(TimerTest, TimerDiesWithTheWindow) {
    TimerDlg dialog;
    // Turns null by itself once the QTimer is destroyed, where a plain pointer would dangle.
    QPointer<QTimer> timer;
    InspectModal(dialog, [&dialog, &timer](QWidget& window) {
        dialog.SetTimer(7, 60000);
        const QList<QTimer*> timers = TimersOf(window, 7);
        ASSERT_EQ(timers.size(), 1);
        timer = timers[0];
    });
    // The dialog object is still in scope, so the timer must have gone before its destructor runs.
    EXPECT_TRUE(timer.isNull());
}

}  // namespace
