/*
 * Runs a dialog's modal loop and acts on its window from within: DoModal blocks until the dialog
 * ends, so the watchdog and the InModalLoop that calls the body are both armed before it.
 */
#include "run_modal.h"

#include <gtest/gtest.h>

#include <QTest>

#include "modal_loop.h"
#include "watchdog.h"

void PrintTo(const ModalRun& run, std::ostream* os) {
    *os << "result " << run.result << (run.leftOpen ? ", left open" : ", ended by the body");
}

ModalRun RunModal(CDialog& dialog, const std::function<void(QDialog& window)>& body,
                  std::chrono::milliseconds timeout) {
    ModalRun run;
    const Watchdog watchdog(timeout);
    const InModalLoop inLoop([&](QWidget& modal) {
        auto* window = qobject_cast<QDialog*>(&modal);
        // Returning here skips the body and leaves the dialog running if it is open beneath; the
        // watchdog then bounds the wait.
        if (window == nullptr || window != dialog.GetWidget()) {
            ADD_FAILURE() << "another window opened in place of the dialog";
            modal.hide();
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        body(*window);
        // A dialog the body has ended is no longer visible and keeps its own result; one left open
        // is cancelled so that DoModal can return.
        if (window->isVisible()) {
            run.leftOpen = true;
            dialog.EndDialog(IDCANCEL);
        }
    });
    run.result = dialog.DoModal();
    EXPECT_TRUE(inLoop.Ran()) << "the dialog ran no modal loop";
    return run;
}

void InspectModal(CDialog& dialog, const std::function<void(QDialog& window)>& body) {
    EXPECT_TRUE(RunModal(dialog, body).leftOpen) << "the dialog ended while it was inspected";
}
