#include "qt_text.h"

#include "framework/base/direction_controls.h"

namespace {

constexpr QChar kLeftToRightMark(0x200E);

}  // namespace

CString ShownText(const CString& text) {
    return CString(WithDirectionControlsShown(text.str()));
}

QString ToShownQString(const CString& text) {
    QString shown = ToQString(ShownText(text));
    if (shown.isRightToLeft()) {
        shown.prepend(kLeftToRightMark);
    }
    return shown;
}

// A shown text holds no mark of its own, as direction controls show as
// stand-ins: one at the start is the layer's.
CString FromShownQString(const QString& shown) {
    return FromQString(shown.startsWith(kLeftToRightMark) ? shown.sliced(1) : shown);
}
