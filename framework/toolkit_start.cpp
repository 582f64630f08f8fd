#include "toolkit_start.h"

#include <QMessageLogContext>
#include <QString>

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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
// ends with status 1. Once the toolkit is up, what was held is written out,
// and so it is before a crash takes its course.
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
        struct sigaction crash {};
        crash.sa_handler = OnCrash;
        sigemptyset(&crash.sa_mask);
        for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
            sigaction(kCrashSignals[i], &crash, &s_previous[i]);
        }
    }
    ~ToolkitStart() {
        RestoreCrashHandling();
        qInstallMessageHandler(s_qtHandler);
        s_active = nullptr;
        std::fflush(stderr);
        GiveBackStderr(true);
    }
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;

  private:
    static constexpr std::array kCrashSignals = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

    static void OnMessage(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
        if (type != QtFatalMsg || s_active == nullptr) {
            s_qtHandler(type, context, message);
            return;
        }
        // The only fatal message while the toolkit starts is that it found
        // no platform to run on.
        RestoreCrashHandling();
        std::fflush(stderr);
        s_active->GiveBackStderr(false);
        const std::string_view name = s_active->m_programName;
        std::fprintf(stderr, "%.*s: no usable display to open the window on\n",
                     static_cast<int>(name.size()), name.data());
        std::fflush(stderr);
        // Not exit: the toolkit is half made, and nothing of it is to be
        // destroyed.
        std::_Exit(1);
    }

    // What was held goes out first, then the signal comes again to the
    // handling it had before (a sanitizer's report, a core dump).
    static void OnCrash(int signal) {
        RestoreCrashHandling();
        if (s_active != nullptr) {
            s_active->GiveBackStderr(true);
        }
        raise(signal);
    }

    static void RestoreCrashHandling() {
        for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
            sigaction(kCrashSignals[i], &s_previous[i], nullptr);
        }
    }

    // Only calls that a signal handler may make.
    void GiveBackStderr(bool writeHeld) {
        if (m_stderr < 0) {
            return;
        }
        dup2(m_stderr, STDERR_FILENO);
        if (writeHeld && lseek(m_held, 0, SEEK_SET) == 0) {
            char chunk[4096];
            ssize_t n = 0;
            while ((n = read(m_held, chunk, sizeof chunk)) > 0) {
                if (write(STDERR_FILENO, chunk, static_cast<std::size_t>(n)) != n) {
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
    static inline std::array<struct sigaction, kCrashSignals.size()> s_previous{};

    std::string_view m_programName;
    int m_held = -1;
    int m_stderr = -1;
};

}  // namespace

std::unique_ptr<QApplication> OpenToolkit(int& argc, char** argv) {
    const ToolkitStart start(BaseName(argv[0]));
    return std::make_unique<QApplication>(argc, argv);
}
