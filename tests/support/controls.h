#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// An open dialog's controls, found by their object names: the control ids.

// The control with that id; nullptr when there is none of that type.
template <class Widget = QWidget>
Widget* Control(const QWidget& window, int id) {
    return window.findChild<Widget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// Every control, in the order of creation.
inline QList<QWidget*> ChildControls(const QWidget& window) {
    return window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// Clicks the push button with that id with the mouse; fails the test when
// there is none.
void Click(const QWidget& window, int id);
