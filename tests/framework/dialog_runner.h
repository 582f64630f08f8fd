#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>

#include "framework/base/cstring.h"
#include "framework/dialog.h"

// Runs the dialog modally and, once its window is up and active, the script
// with that window. The script ends the dialog itself (a click, a key,
// EndDialog); a watchdog fails the test when nothing does.
INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget& window)>& script);

// Runs the script on the open dialog, then ends it with IDCANCEL.
void InspectModal(CDialog& dialog, const std::function<void(QWidget& window)>& script);

// The control of an open dialog with that id, nullptr when there is none of
// that type.
template <class Widget>
Widget* Control(QWidget& window, int id) {
    return window.findChild<Widget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// The widgets of an open dialog's controls, in the order of their creation.
inline QList<QWidget*> ChildControls(QWidget& window) {
    return window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QString ToQString(const CString& text);
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}
CString ToCString(const QString& text);
QString ToQString(std::u16string_view text);
