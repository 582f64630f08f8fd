#include "modal_loop.h"

#include <QApplication>
#include <QTest>

QWidget* TopModalWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return QApplication::activeModalWidget();
}

InModalLoop::InModalLoop(std::function<void(QWidget&)> body)
    : InModalLoop(
          std::move(body), [](const QWidget&) { return true; }, false) {}

InModalLoop::InModalLoop(std::function<void(QWidget&)> body,
                         std::function<bool(const QWidget&)> accepts, bool every)
    : m_body(std::move(body)),
      m_accepts(std::move(accepts)),
      m_every(every),
      m_before(TopModalWindow()) {
    // Polled from every event loop that runs, the nested one included, so the
    // body runs once the window is up whenever it opens.
    m_poll.setInterval(0);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
    m_poll.start();
}

bool InModalLoop::WaitRan(std::chrono::milliseconds timeout) const {
    return QTest::qWaitFor([this] { return m_ran; }, static_cast<int>(timeout.count()));
}

void InModalLoop::Poll() {
    QWidget* top = TopModalWindow();
    if (m_inBody || top == nullptr || top == m_before || !top->isVisible() || !m_accepts(*top)) {
        return;
    }
    // The body's own event loops must not run it again.
    if (!m_every) {
        m_poll.stop();
    }
    m_ran = true;
    m_inBody = true;
    m_body(*top);
    m_inBody = false;
}

NoModalOpens::NoModalOpens()
    : InModalLoop(
          [](QWidget& window) {
              ADD_FAILURE() << "a window opened: " << window.metaObject()->className();
              window.close();
          },
          [](const QWidget&) { return true; }, true) {}
