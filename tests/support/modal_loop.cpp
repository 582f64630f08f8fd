#include "modal_loop.h"

#include <QApplication>

QWidget* TopModalWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return QApplication::activeModalWidget();
}

InModalLoop::InModalLoop(std::function<void(QWidget&)> body)
    : m_body(std::move(body)), m_before(TopModalWindow()) {
    // Polled from every event loop that runs, the nested one included, so the
    // body runs once the window is up whenever it opens.
    m_poll.setInterval(0);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
    m_poll.start();
}

void InModalLoop::Poll() {
    QWidget* top = TopModalWindow();
    if (top == nullptr || top == m_before || !top->isVisible()) {
        return;
    }
    // Stopped first: the body's own event loops must not run it again.
    m_poll.stop();
    m_ran = true;
    m_body(*top);
}
