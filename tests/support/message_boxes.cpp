/*
 * Answers message boxes from inside their own modal loops, so the code that opened them can
 * continue.
 */
#include "message_boxes.h"

#include <QAbstractButton>

// The cast in the body relies on the filter beside it, which accepts only QMessageBox.
MessageBoxes::MessageBoxes()
    : InModalLoop([this](QWidget& box) { Answer(static_cast<QMessageBox&>(box)); },
                  [](const QWidget& modal) { return qobject_cast<const QMessageBox*>(&modal); },
                  true) {}

void MessageBoxes::Answer(QMessageBox& box) {
    // Recorded first, since answering ends the box.
    m_seen.push_back(
        {box.text(), box.windowTitle(), box.icon(), box.standardButtons(), box.textFormat()});
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box.reject();
    }
}
