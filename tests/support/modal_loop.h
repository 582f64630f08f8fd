#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

// The one way tests meet a window that opens over another: a modal dialog, a
// message box or a popup menu. Each kind below watches from every event loop
// that runs while it lives, the nested one included, for a window on top that
// was not on top when it was made: made before a test's first window it
// catches that window; made inside an open dialog it catches the box or menu
// that dialog opens next. Arm a Watchdog first: the body must end the window
// it is given, or the watchdog ends it and fails the test.

// Runs `body` once, inside its loop, with the next such window of any kind.
// A window that never opens leaves Ran() false.
class InModalLoop {
  public:
    explicit InModalLoop(std::function<void(QWidget& modal)> body);
    InModalLoop(const InModalLoop&) = delete;
    InModalLoop& operator=(const InModalLoop&) = delete;

    bool Ran() const { return m_ran; }
    // Waits, within reason, for it to have run: for a window that opens on
    // a later turn of the event loop rather than in a loop of its own.
    bool WaitRan(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

  protected:
    // Only windows that `accepts`; with `every`, each one that opens, not
    // only the first.
    InModalLoop(std::function<void(QWidget& modal)> body,
                std::function<bool(const QWidget& modal)> accepts, bool every);

  private:
    void Poll();

    std::function<void(QWidget&)> m_body;
    std::function<bool(const QWidget&)> m_accepts;
    bool m_every = false;
    QPointer<QWidget> m_before;
    QTimer m_poll;
    bool m_ran = false;
    bool m_inBody = false;
};

// Waits for the next window of that kind (QMessageBox, QMenu, QDialog...),
// passing over windows of other kinds, and runs `act` with it inside its
// loop; fails the test when none has opened by the end of its scope.
template <class Window>
class ExpectModal : public InModalLoop {
  public:
    explicit ExpectModal(std::function<void(Window& modal)> act)
        : InModalLoop(
              [act = std::move(act)](QWidget& modal) { act(static_cast<Window&>(modal)); },
              [](const QWidget& modal) { return qobject_cast<const Window*>(&modal) != nullptr; },
              false) {}
    ~ExpectModal() {
        EXPECT_TRUE(Ran()) << "no " << Window::staticMetaObject.className() << " opened";
    }
    ExpectModal(const ExpectModal&) = delete;
    ExpectModal& operator=(const ExpectModal&) = delete;
};

// Fails the test for every window that opens while it lives, and closes it.
class NoModalOpens : public InModalLoop {
  public:
    NoModalOpens();
};

// The popup on top if one is open, else the modal window on top; nullptr when
// neither is.
QWidget* TopModalWindow();
