// The process's entry routine.
//
// Exit status: 0 after the program ran; 1 when it could not start — no
// usable display to show a window on, or InitInstance ended before any
// dialog ran (a start-up failure it has told the user of).
#include <QApplication>
#include <QMessageLogContext>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "dialog_layout.h"
#include "modal_runs.h"
#include "translations.h"
#include "win_app.h"

namespace {

std::string_view BaseName(const char* path) {
    const std::string_view text = path != nullptr ? path : "";
    const std::size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

// While the toolkit opens its display, what it and the libraries under it
// write to stderr is held back. When no display can be opened — none named,
// one that names no server, a platform that does not load — Qt ends with a
// fatal message and an abort; instead the program says so on one line and
// ends with status 1. Once the toolkit is up, what was held is written out.
class ToolkitStart {
  public:
    explicit ToolkitStart(std::string_view programName) : m_programName(programName) {
        std::fflush(stderr);
        m_held = memfd_create("morvanetic-toolkit-start", MFD_CLOEXEC);
        m_stderr = m_held >= 0 ? dup(STDERR_FILENO) : -1;
        if (m_stderr < 0 || dup2(m_held, STDERR_FILENO) < 0) {
            Close();
        }
        s_active = this;
        s_qtHandler = qInstallMessageHandler(OnMessage);
    }
    ~ToolkitStart() {
        qInstallMessageHandler(s_qtHandler);
        s_active = nullptr;
        GiveBackStderr(true);
    }
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;

  private:
    static void OnMessage(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
        if (type != QtFatalMsg || s_active == nullptr) {
            s_qtHandler(type, context, message);
            return;
        }
        // The only fatal message while the toolkit starts is that it found
        // no platform to run on.
        s_active->GiveBackStderr(false);
        const std::string_view name = s_active->m_programName;
        std::fprintf(stderr, "%.*s: no usable display to open the window on\n",
                     static_cast<int>(name.size()), name.data());
        std::fflush(stderr);
        // Not exit: the toolkit is half made, and nothing of it is to be
        // destroyed.
        std::_Exit(1);
    }

    void GiveBackStderr(bool writeHeld) {
        if (m_stderr < 0) {
            return;
        }
        std::fflush(stderr);
        dup2(m_stderr, STDERR_FILENO);
        if (writeHeld && lseek(m_held, 0, SEEK_SET) == 0) {
            std::array<char, 4096> chunk{};
            ssize_t n = 0;
            while ((n = read(m_held, chunk.data(), chunk.size())) > 0) {
                if (write(STDERR_FILENO, chunk.data(), static_cast<std::size_t>(n)) != n) {
                    break;
                }
            }
        }
        Close();
    }

    void Close() {
        for (int* fd : {&m_held, &m_stderr}) {
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
        }
    }

    static inline ToolkitStart* s_active = nullptr;
    static inline QtMessageHandler s_qtHandler = nullptr;

    std::string_view m_programName;
    int m_held = -1;
    int m_stderr = -1;
};

// The toolkit on the display, or the end of the program (see ToolkitStart).
// argc must outlive the application object, which keeps a reference to it.
std::unique_ptr<QApplication> OpenToolkit(int& argc, char** argv) {
    const ToolkitStart start(BaseName(argv[0]));
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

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
