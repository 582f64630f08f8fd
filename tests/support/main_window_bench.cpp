/*
 * Drives the main window from inside its own modal loop: Run and Inspect open the dialog, and the
 * body they are given calls the other helpers, which look the window up again through Window() on
 * each call. Datagrams come over the loopback socket or from the script, and Tick makes the poll
 * timer expire at once instead of letting the test wait for it. The pointer helpers build on each
 * other, OpenToolTip using Leave, then Hover.
 */
#include "main_window_bench.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "tests/support/test_clock.h"
#include "tests/support/tool_tips.h"

namespace main_window {

namespace {

// A point of the window's client area that no control covers.
constexpr QPoint kBareSurface(2, 2);

}  // namespace

Bench::Bench() : m_dlg(nullptr, m_loopback.Socket(), m_script.Receive()) {}

Bench::Bench(winsock::SOCKET sock, int endpointError)
    : m_endpointError(endpointError), m_dlg(nullptr, sock, m_script.Receive()) {
    m_dlg.SetEndpointError(endpointError);
}

// Relies on the order in which the header declares the members: m_loopback binds a port, m_taken
// tries the same one, and m_endpointError reads the outcome before m_dlg takes the socket. Being
// declared last, m_dlg is also destroyed first, while its socket and script still exist.
Bench::Bench(TakenPort)
    : m_taken(std::in_place, m_loopback.Port()),
      m_endpointError(m_taken->Error()),
      m_dlg(nullptr, m_taken->get(), m_script.Receive()) {
    m_dlg.SetEndpointError(m_endpointError);
}

Bench::~Bench() {
    test_clock::Reset();
}

ModalRun Bench::Run(const std::function<void(QDialog&)>& body, std::chrono::milliseconds timeout) {
    return RunModal(m_dlg, body, timeout);
}

void Bench::Inspect(const std::function<void(QDialog&)>& body) {
    InspectModal(m_dlg, body);
}

QDialog& Bench::Window() {
    // The cast gives null both when the dialog has no widget yet and when the widget is no
    // QDialog. A reference has to be returned, so the test program cannot go on from there.
    auto* window = qobject_cast<QDialog*>(m_dlg.GetWidget());
    if (window == nullptr) {
        // Asked for outside Run: a fault of the test, not of the window.
        std::fputs("the bench's window was asked for before it ran\n", stderr);
        std::abort();
    }
    EXPECT_TRUE(window->isVisible()) << "the main window is not open";
    return *window;
}

QWidget& Bench::ControlOf(int id) {
    QDialog& window = Window();
    QWidget* control = Control(window, id);
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << id;
        return window;
    }
    return *control;
}

void Bench::Start() {
    Click(Window(), IDC_BUTTON_START);
}

void Bench::Tick() {
    main_window::Tick(Window());
}

LoopbackBench::Arrival Bench::SendAndTick(std::string_view payload) {
    // Send returns once the datagram is readable on the endpoint, so the tick that follows does
    // not run ahead of it.
    const LoopbackBench::Arrival arrival = Send(payload);
    Tick();
    return arrival;
}

void Bench::SetNow(std::chrono::system_clock::time_point now) {
    test_clock::Set(now);
}

void Bench::Hover(int id) {
    QWidget& control = ControlOf(id);
    QDialog& window = Window();
    // The move is given in the window's coordinates, so the control's centre is mapped from its
    // own: a control at (100, 50) sized 41 by 21 is entered at (120, 60).
    QTest::mouseMove(window.windowHandle(), control.mapTo(&window, control.rect().center()));
}

void Bench::Leave() {
    QDialog& window = Window();
    EXPECT_EQ(window.childAt(kBareSurface), nullptr) << "a control took the bare surface";
    QTest::mouseMove(window.windowHandle(), kBareSurface);
}

Bench::ToolTip Bench::OpenToolTip(int id) {
    // From elsewhere: a tooltip closed by a click or Esc opens again only
    // after the pointer has left its control.
    Leave();
    Hover(id);
    ToolTip tip{ShownToolTip(ControlOf(id)), {}, {}};
    // With no tooltip open, the size and screen keep their empty defaults.
    if (tip.text.isEmpty()) {
        return tip;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Qt shows a tooltip in a top-level label of a private class, so it is recognised by its
        // object name. A hidden one may linger from an earlier tooltip, hence the visibility test.
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible()) {
            tip.size = window->size();
            tip.screen = window->screen()->geometry();
        }
    }
    return tip;
}

QAccessibleInterface* Bench::Accessible(int id) {
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(&ControlOf(id));
    EXPECT_NE(readable, nullptr) << "control " << id << " has no accessibility interface";
    return readable;
}

QString Bench::AccessibleText(int id, QAccessible::Text what) {
    QAccessibleInterface* readable = Accessible(id);
    return readable != nullptr ? readable->text(what) : QString();
}

QImage Bench::Grab(int id) {
    return ControlOf(id).grab().toImage();
}

QString Bench::CopyMessage() {
    QWidget& message = ControlOf(kMessage);
    message.setFocus();
    QTest::keyClick(&message, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&message, Qt::Key_C, Qt::ControlModifier);
    return ClipboardText();
}

QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

}  // namespace main_window
