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
