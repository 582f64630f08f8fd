#pragma once

#include <QDialog>
#include <chrono>
#include <functional>
#include <ostream>

#include "framework/dialog.h"
#include "tests/support/watchdog.h"

// How a modal run ended.
struct ModalRun {
    INT_PTR result = 0;  // what DoModal returned
    // The body left the dialog open, so the run ended it with IDCANCEL.
    bool leftOpen = false;

    friend bool operator==(const ModalRun&, const ModalRun&) = default;
};

// The run of a body that ended the dialog itself, with that result.
constexpr ModalRun Ended(INT_PTR result) {
    return {.result = result, .leftOpen = false};
}

void PrintTo(const ModalRun& run, std::ostream* os);

// Runs the dialog modally under a Watchdog of that timeout and, once its
// window is up and active, `body` with that window inside the dialog's loop.
// The body may end the dialog (a click, a key, EndDialog); a dialog it leaves
// open is ended with IDCANCEL afterwards and reported as left open. Fails the
// test when the dialog runs no loop or another window opens in its place.
ModalRun RunModal(CDialog& dialog, const std::function<void(QDialog& window)>& body,
                  std::chrono::milliseconds timeout = kWatchdogTimeout);

// RunModal for a body that only looks: fails the test when the body ends the
// dialog.
void InspectModal(CDialog& dialog, const std::function<void(QDialog& window)>& body);
