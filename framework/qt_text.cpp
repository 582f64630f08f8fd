#include "qt_text.h"

#include <QChar>
#include <algorithm>

#include "framework/base/stand_ins.h"

namespace {

constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kPopDirectionalIsolate(0x2069);

// Letters and digits that the bidirectional rules set right to left, and
// that turn the numbers beside them with them.
bool ReordersNeighbours(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN) {
            return true;
        }
    }
    return false;
}

// An isolate ends with its paragraph, so a line end ends a field here too.
bool EndsField(QChar unit) {
    return unit == u',' || unit.direction() == QChar::DirB;
}

// Each field in a left-to-right isolate: between them there are only commas
// and line ends, which take the paragraph's direction, so no field can move
// past another.
QString InWireOrder(const QString& text) {
    if (!ReordersNeighbours(text)) {
        return text;
    }
    QString ordered;
    ordered.reserve(text.size() * 2);
    bool inField = false;
    for (const QChar unit : text) {
        if (EndsField(unit)) {
            if (inField) {
                ordered += kPopDirectionalIsolate;
                inField = false;
            }
        } else if (!inField) {
            ordered += kLeftToRightIsolate;
            inField = true;
        }
        ordered += unit;
    }
    if (inField) {
        ordered += kPopDirectionalIsolate;
    }
    return ordered;
}

}  // namespace

CString ShownText(const CString& text, int valueFields) {
    return CString(WithStandIns(text.str(), static_cast<std::size_t>(std::max(valueFields, 0))));
}

QString ToShownQString(const CString& text, int valueFields) {
    return InWireOrder(ToQString(ShownText(text, valueFields)));
}

// A shown text holds no direction control of its own, as they show as
// stand-ins: every one is the layer's.
CString FromShownQString(const QString& shown) {
    QString text = shown;
    text.removeIf([](QChar unit) { return IsDirectionControl(unit.unicode()); });
    return FromQString(text);
}
