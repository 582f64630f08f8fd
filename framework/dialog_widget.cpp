#include "dialog_widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "dialog.h"

namespace {

UINT MouseKeys(const QMouseEvent& event) {
    UINT keys = MK_RBUTTON;
    if ((event.modifiers() & Qt::ShiftModifier) != 0) {
        keys |= MK_SHIFT;
    }
    if ((event.modifiers() & Qt::ControlModifier) != 0) {
        keys |= MK_CONTROL;
    }
    return keys;
}

}  // namespace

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
    // Shift+F10 asks the focused control for its context menu, as the Menu
    // key does; a control without one passes the request on to the dialog.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
        const QPoint inside = target->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, inside, target->mapToGlobal(inside));
        QApplication::sendEvent(target, &request);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    MessageArgs args;
    if (!m_owner.Dispatch(WM_PAINT, args)) {
        QDialog::paintEvent(event);
    }
}

// Static texts let a press through to the dialog; buttons and edits keep
// theirs.
void DialogWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        const QPoint at = event->position().toPoint();
        MessageArgs args{.flags = MouseKeys(*event), .point = {at.x(), at.y()}};
        m_owner.Dispatch(WM_RBUTTONDOWN, args);
    }
    QDialog::mousePressEvent(event);
}

// A request from the mouse was the right-button press already. One from the
// keyboard that no control took goes to the dialog at the focused control,
// wherever the pointer is.
void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    const QWidget* focused = focusWidget() != nullptr ? focusWidget() : this;
    const QPoint at = focused->mapToGlobal(focused->rect().center());
    MessageArgs args{.point = {at.x(), at.y()}, .window = &m_owner};
    if (!m_owner.Dispatch(WM_CONTEXTMENU, args)) {
        event->ignore();
    }
}
