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

// Every text the layer puts on screen crosses here, one step after the
// other: a control's text, a title, a message box, a tooltip or a
// description. Its bytes were converted before (cut so that they fit).
//  1. Stand-ins: every invisible character shows as a stand-in, but for a
//     joiner that shapes letters or emoji away from digits and commas and
//     past the first `valueFields` comma-separated fields (see WithStandIns).
//  2. Field order: a text that holds right-to-left letters or Arabic digits
//     has each run between commas and line ends isolated, left to right, so
//     that its fields show left to right in the order they came, whatever
//     the bidirectional rules do inside one of them. The isolates are the
//     layer's own marks and take no room.
//  3. Shortening for display, last, where a box cuts its text off.
QString ToShownQString(const CString& text, int valueFields = 0);
// The text as it is shown, less the layer's own marks: what reading back,
// copying, a tooltip's whole text and an accessible text give.
CString FromShownQString(const QString& shown);
// The text that ToShownQString would show, less those marks: what a control
// that already shows the text holds, so that it is not written again.
CString ShownText(const CString& text, int valueFields = 0);
