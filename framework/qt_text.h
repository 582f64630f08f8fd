#pragma once

#include <QString>

#include "framework/base/cstring.h"

// Display text into and out of the toolkit; both sides are UTF-16.
inline QString ToQString(const CString& text) {
    return QString::fromUtf16(text.str().data(), static_cast<qsizetype>(text.str().size()));
}
inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
inline CString FromQString(const QString& text) {
    return CString(text.toStdU16String());
}
