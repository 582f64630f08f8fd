#include "message_boxes.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxes::MessageBoxes() {
    m_poll.setInterval(0);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Answer(); });
    m_poll.start();
}

void MessageBoxes::Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    m_seen.push_back(
        {box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->textFormat()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->reject();
    }
}
