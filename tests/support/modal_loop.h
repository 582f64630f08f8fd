#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `body` once, inside its loop, with the next modal window or popup to
// open while this object lives: the first one on top that was not on top when
// this object was made. Made before a test's first window it catches that
// window; made inside an open dialog it catches the box or menu that dialog
// opens next. The body must end that window's loop (or leave it to a Watchdog,
// which the caller arms first). A window that never opens leaves Ran() false.
class InModalLoop {
  public:
    explicit InModalLoop(std::function<void(QWidget& modal)> body);
    InModalLoop(const InModalLoop&) = delete;
    InModalLoop& operator=(const InModalLoop&) = delete;

    bool Ran() const { return m_ran; }

  private:
    void Poll();

    std::function<void(QWidget&)> m_body;
    QPointer<QWidget> m_before;
    QTimer m_poll;
    bool m_ran = false;
};

// The popup on top if one is open, else the modal window on top; nullptr when
// neither is.
QWidget* TopModalWindow();
