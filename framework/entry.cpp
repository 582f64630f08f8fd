// The process's entry routine.
//
// Exit status: 0 after the program ran; 1 when it could not start — no
// usable display to show a window on, or InitInstance ended before any
// dialog ran (a start-up failure it has told the user of).
#include <QApplication>
#include <array>
#include <memory>

#include "dialog.h"
#include "dialog_layout.h"
#include "toolkit_start.h"
#include "translations.h"
#include "win_app.h"

int main(int argc, char* argv[]) {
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
