#pragma once

#include <QMessageBox>
#include <QString>
#include <vector>

#include "tests/support/modal_loop.h"

// Answers every message box that opens while it lives with its OK button (a
// box without one is rejected), the boxes that open one after another
// included, and keeps what each showed. Arm a Watchdog first.
class MessageBoxes : public InModalLoop {
  public:
    struct Box {
        QString text;
        QString caption;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format;
    };

    MessageBoxes();

    // The boxes answered so far, oldest first.
    const std::vector<Box>& Seen() const { return m_seen; }

  private:
    void Answer(QMessageBox& box);

    std::vector<Box> m_seen;
};
