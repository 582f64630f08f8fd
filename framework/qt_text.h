#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

#include "framework/base/cstring.h"

// Display text into and out of the toolkit; both sides are UTF-16 and cross
// unit for unit. No byte-order mark is looked for: a text that begins with
// U+FEFF or U+FFFE keeps it.
inline QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}
inline QString ToQString(const CString& text) {
    return ToQString(std::u16string_view(text.str()));
}
inline CString FromQString(const QString& text) {
    return CString(text.toStdU16String());
}

// Every text the layer puts on screen crosses here: a control's text, a
// title, a message box, a tooltip or a description. Direction controls in it
// show as stand-ins, and it is laid out left to right even when its first
// strong character is a right-to-left one: a left-to-right mark, which takes
// no room, goes first then.
QString ToShownQString(const CString& text);
// The text as it is shown, less a mark that ToShownQString put first.
CString FromShownQString(const QString& shown);
// The text that ToShownQString would show, less that mark: what a control
// that already shows the text holds, so that it is not written again.
CString ShownText(const CString& text);
