#include "dialog_widget.h"

#include <QKeyEvent>

#include "dialog.h"

DialogWidget::DialogWidget(CDialog& owner, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_owner(owner) {}

void DialogWidget::accept() {
    m_owner.RouteCommand(IDOK);
}

// Esc and the close box.
void DialogWidget::reject() {
    m_owner.RouteCommand(IDCANCEL);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        m_owner.RouteCommand(ID_HELP);
        return;
    }
    QDialog::keyPressEvent(event);
}
