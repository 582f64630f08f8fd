// The process's entry routine.
//
// Exit status: 0 after the program ran; 1 when it could not start — no
// usable display to show a window on, too few descriptors, no memory, or
// InitInstance ended before any dialog ran (a start-up failure it has told
// the user of).
#include <QApplication>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "dialog.h"
#include "dialog_layout.h"
#include "framework/base/descriptors.h"
#include "start_failure.h"
#include "toolkit_start.h"
#include "translations.h"
#include "win_app.h"

namespace {

// What the toolkit, the display connection, the accessibility bus and the
// socket hold once the window shows (8 beyond the standard three on xcb with
// a session bus, fonts and plugins opened on the way), and as many again: a
// toolkit that runs out while it starts shows a window that never paints,
// or traps.
constexpr int kStartDescriptors = 16;

[[noreturn]] void OutOfMemory() {
    ReportStartFailure("out of memory");
    std::_Exit(1);
}

int Run(int argc, char* argv[]) {
    if (const int available = FreeDescriptors(kStartDescriptors); available < kStartDescriptors) {
        char what[160];
        std::snprintf(what, sizeof what,
                      "too few file descriptors to open the window (%d free under the limit of "
                      "%ld, %d needed)",
                      available, DescriptorLimit(), kStartDescriptors);
        ReportStartFailure(what);
        return 1;
    }

    // The program reads no command line, and the toolkit's own options
    // (-platform, -qwindowtitle, ...) are no way around that: it is given the
    // program's name alone.
    char fallbackName[] = "morvanetic";
    char* name = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    int toolkitArgc = 1;
    std::array<char*, 2> toolkitArgv = {name, nullptr};

    const std::unique_ptr<QApplication> toolkit = OpenToolkit(toolkitArgc, toolkitArgv.data());
    // The dialogs' modal loops are the only loops: closing a window must not
    // end the application under a loop that is still to run.
    QApplication::setQuitOnLastWindowClosed(false);
    const ToolkitTranslations translations{QLocale()};
    // A message box shown before any dialog speaks Japanese too.
    UseDialogFontEverywhere();

    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    // The program has no message loop of its own: it ends when InitInstance
    // returns, whatever it returns.
    app->InitInstance();
    return CDialog::AnyHasRun() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before anything opens a descriptor of its own.
    OpenStandardDescriptors();
    std::set_new_handler(OutOfMemory);
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // The toolkit's own checks throw it, past the new handler.
        ReportStartFailure("out of memory");
        return 1;
    }
}
