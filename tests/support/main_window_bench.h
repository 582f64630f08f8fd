#pragma once

// The one bench for tests of the program's main window: the real CMorvaneDlg
// on a loopback endpoint of its own, a sender on 127.0.0.1, a receive the test
// may script, the test clock, and what a user and a screen reader see of the
// window while it runs.

#include <QAccessible>
#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/loopback_bench.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/run_modal.h"
#include "tests/support/scripted_receive.h"
#include "ui/morvane_dlg.h"

namespace main_window {

// A time well in the past, on a whole second: 2026/12/22 10:15:02 local time,
// for scripted arrivals whose tooltips and names a test writes out.
inline const std::chrono::system_clock::time_point kMorning =
    std::chrono::system_clock::from_time_t(
        QDateTime(QDate(2026, 12, 22), QTime(10, 15, 2)).toSecsSinceEpoch());

class Bench {
  public:
    // The window on the bench's own endpoint. It receives through the
    // bench's script, which hands over the socket's own receive until a test
    // scripts something.
    Bench();
    // The window on a socket the test made (one that never delivers, or an
    // endpoint that could not be opened, with the error that says why). The
    // bench's endpoint and sender stay there for the test's own use.
    explicit Bench(winsock::SOCKET sock, int endpointError = 0);
    // The window on a port another socket holds: the bench's own endpoint,
    // which gets what is sent to the port, while the window's socket could
    // not be bound (EADDRINUSE).
    struct TakenPort {};
    static constexpr TakenPort kTakenPort{};
    explicit Bench(TakenPort);
    // Puts the test clock back to the system's time.
    ~Bench();
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    CMorvaneDlg& Dlg() { return m_dlg; }
    // Why the window's socket could not be opened; 0 when it listens.
    int EndpointError() const { return m_endpointError; }
    const LoopbackBench& Loopback() const { return m_loopback; }
    ReceiveScript& Script() { return m_script; }

    // Sends a datagram to the bench's endpoint from 127.0.0.1 and waits until
    // it waits there; fails the test when it does not arrive.
    LoopbackBench::Arrival Send(std::string_view payload) const { return m_loopback.Send(payload); }

    // A datagram from 127.0.0.1 that the script hands the window at its next
    // receive, as arrived at that time; no socket is involved.
    void Deliver(std::string bytes, std::chrono::system_clock::time_point arrived) {
        m_script.Deliver({.bytes = std::move(bytes), .arrival = arrived});
    }

    // Runs the window modally under a watchdog, `body` inside its loop (see
    // RunModal); Inspect fails the test when the body ends it.
    ModalRun Run(const std::function<void(QDialog& window)>& body,
                 std::chrono::milliseconds timeout = kWatchdogTimeout);
    void Inspect(const std::function<void(QDialog& window)>& body);

    // The running window; fails the test when it is not open. Only while
    // Run or Inspect runs.
    QDialog& Window();
    // A control of the open window; fails the test when there is none (the
    // window itself is returned then).
    QWidget& ControlOf(int id);

    // While the window runs: presses the start button; one expiry of the
    // poll timer; a datagram sent and taken by one tick.
    void Start();
    void Tick();
    LoopbackBench::Arrival SendAndTick(std::string_view payload);

    // What a control and every bound control show.
    std::string Text(int id) { return ControlText(Window(), id); }
    Texts Shown() { return ShownTexts(Window()); }

    // The test clock: the time the window takes as now, until the bench ends.
    static void SetNow(std::chrono::system_clock::time_point now);

    // The pointer, as the window system moves it: onto the middle of a
    // control (entering it), and onto the window's bare surface (leaving
    // whatever control it was on).
    void Hover(int id);
    void Leave();

    // The tooltip that resting the pointer on a control opens, the pointer
    // coming from the window's bare surface, as the toolkit asks for it: its
    // text as shown (markup rendered, so escaped markup reads literally), its
    // size and the screen it opens on. Empty text when none opens.
    struct ToolTip {
        QString text;
        QSize size;
        QRect screen;
    };
    ToolTip OpenToolTip(int id);
    QString ToolTipOf(int id) { return OpenToolTip(id).text; }

    // A control's accessibility interface, as a screen reader asks for it;
    // fails the test when there is none.
    QAccessibleInterface* Accessible(int id);
    QString AccessibleText(int id, QAccessible::Text what);

    // The control's pixels as it paints them now.
    QImage Grab(int id);

    // Select All and Copy in the message field from the keyboard, as a user
    // copies the message; returns what the clipboard then holds.
    QString CopyMessage();

  private:
    LoopbackBench m_loopback;
    // The window's own socket on a taken port.
    std::optional<ScopedEndpoint> m_taken;
    int m_endpointError = 0;
    ReceiveScript m_script;
    CMorvaneDlg m_dlg;
};

// The clipboard's text (the toolkit's own clipboard on the offscreen platform).
QString ClipboardText();

}  // namespace main_window
