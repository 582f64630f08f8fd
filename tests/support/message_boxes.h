#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <vector>

// Answers every message box that opens while it lives with its OK button (a
// box without one is rejected), and keeps what each showed. Arm a Watchdog
// first.
class MessageBoxes {
  public:
    struct Box {
        QString text;
        QString caption;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format;
    };

    MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // The boxes answered so far, oldest first.
    const std::vector<Box>& Seen() const { return m_seen; }

  private:
    void Answer();

    QTimer m_poll;
    std::vector<Box> m_seen;
};
