// first_paint PROGRAM [ARG...]: starts PROGRAM and reports, from the X
// server's own events, how long after its exec its first top-level window
// was mapped and first drawn into. Prints one line once that happened,
//   PID WINDOW MAP-MS PAINT-MS WIDTHxHEIGHT+X+Y
// then stays the program's parent until it ends, so that the caller can
// measure the running program and stop it by its PID. Exit status: 1 when the
// program ended or showed nothing within 30 s, 2 when it could not be started
// or the X server has no damage extension; else 0 or the program's own status.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <map>

extern char** environ;

namespace {

constexpr double kGiveUpMs = 30000.0;
// How often the wait for the first paint looks whether the program died.
constexpr int kChildCheckMs = 100;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct TopLevel {
    int x = 0, y = 0, width = 0, height = 0;
    bool mapped = false;
};

bool Overlaps(const TopLevel& window, const XRectangle& area) {
    return area.x < window.x + window.width && window.x < area.x + area.width &&
           area.y < window.y + window.height && window.y < area.y + area.height;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return 1;
        }
    }
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGTERM ? 0 : 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_paint: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_paint: the X server has no damage extension\n");
        return 2;
    }
    // Damage on the root covers what is drawn into any window on it, so no
    // drawing can slip by before a window of the program is known.
    const Window root = XDefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent discarded;
        XNextEvent(display, &discarded);
    }

    const double start = NowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "first_paint: cannot start %s\n", argv[1]);
        return 2;
    }

    std::map<Window, TopLevel> windows;
    double mappedAt = -1.0;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = NowMs() - start;
            switch (event.type) {
                case CreateNotify: {
                    const XCreateWindowEvent& e = event.xcreatewindow;
                    windows[e.window] = {e.x, e.y, e.width, e.height, false};
                    break;
                }
                case ConfigureNotify: {
                    const XConfigureEvent& e = event.xconfigure;
                    if (auto found = windows.find(e.window); found != windows.end()) {
                        found->second = {e.x, e.y, e.width, e.height, found->second.mapped};
                    }
                    break;
                }
                case MapNotify:
                    if (auto found = windows.find(event.xmap.window); found != windows.end()) {
                        found->second.mapped = true;
                        if (mappedAt < 0.0) {
                            mappedAt = at;
                        }
                    }
                    break;
                case UnmapNotify:
                    if (auto found = windows.find(event.xunmap.window); found != windows.end()) {
                        found->second.mapped = false;
                    }
                    break;
                case DestroyNotify:
                    windows.erase(event.xdestroywindow.window);
                    break;
                default:
                    if (event.type != damageEvent + XDamageNotify) {
                        break;
                    }
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    for (const auto& [id, window] : windows) {
                        if (window.mapped && Overlaps(window, damage.area)) {
                            std::printf("%d 0x%lx %.2f %.2f %dx%d%+d%+d\n", pid, id, mappedAt, at,
                                        window.width, window.height, window.x, window.y);
                            std::fflush(stdout);
                            XCloseDisplay(display);
                            return WaitForExit(pid);
                        }
                    }
            }
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "first_paint: %s ended before it showed a window\n", argv[1]);
            return 1;
        }
        if (NowMs() - start > kGiveUpMs) {
            std::fprintf(stderr, "first_paint: %s showed no window in time\n", argv[1]);
            kill(pid, SIGTERM);
            WaitForExit(pid);
            return 1;
        }
        pollfd x{XConnectionNumber(display), POLLIN, 0};
        poll(&x, 1, kChildCheckMs);
    }
}
