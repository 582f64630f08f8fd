// The process's entry routine.
//
// Exit status: 0 after the program ran; 1 when it could not start — no
// display to show a window on, or InitInstance ended before any dialog ran
// (a start-up failure it has told the user of).
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "dialog_layout.h"
#include "modal_runs.h"
#include "translations.h"
#include "win_app.h"

namespace {

bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

std::string_view BaseName(const char* path) {
    const std::string_view text = path != nullptr ? path : "";
    const std::size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Without a display Qt aborts with a core dump; say why instead.
    if (!HasDisplay()) {
        const std::string_view name = BaseName(argc > 0 ? argv[0] : nullptr);
        std::fprintf(stderr, "%.*s: no display to open the window on (DISPLAY is not set)\n",
                     static_cast<int>(name.size()), name.data());
        return 1;
    }
    QApplication qtApp(argc, argv);
    // The dialogs' modal loops are the only loops: closing a window must not
    // end the application under a loop that is still to run.
    QApplication::setQuitOnLastWindowClosed(false);
    const ToolkitTranslations translations{QLocale()};
    // A message box shown before any dialog speaks Japanese too.
    QApplication::setFont(StandardDialogFont());

    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    // The program has no message loop of its own: it ends when InitInstance
    // returns, whatever it returns.
    app->InitInstance();
    return AnyDialogHasRun() ? 0 : 1;
}
