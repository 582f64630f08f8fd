#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>

inline constexpr std::chrono::milliseconds kWatchdogTimeout = std::chrono::seconds(10);

// Arms before a test enters a modal loop or opens a popup: when it fires, the
// test fails and every modal window and popup is closed, so the loop returns
// instead of hanging. Disarmed when it goes out of scope.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::milliseconds timeout = kWatchdogTimeout) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            ADD_FAILURE() << "watchdog: a modal loop or popup did not end in time";
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
            while (QWidget* modal = QApplication::activeModalWidget()) {
                modal->hide();
            }
        });
        m_timer.start(timeout);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    QTimer m_timer;
};
