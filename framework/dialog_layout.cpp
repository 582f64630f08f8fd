#include "dialog_layout.h"

#include <QApplication>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

#include "qt_text.h"

namespace {

// Dialog fonts are given in points for a 96 dpi screen; the toolkit scales
// logical pixels for the real one.
constexpr int kLogicalDpi = 96;
// The smallest size a static text may shrink to.
constexpr int kMinTextPixels = 8;
// Room kept at the right of a text for rendering that lands a pixel wider
// than measured (another scale factor); a line's height has its own room.
constexpr qreal kSlack = 1.0;

// Asking for a family that is not installed never fails: fontconfig maps it
// to a generic family whose Latin letters come from elsewhere and whose
// Japanese glyphs come from per-glyph fallback. So the substitute is named.
constexpr const char* kJapaneseGothic[] = {"IPAPGothic", "IPAGothic"};

QFont ResolvedFont(std::u16string_view face, int pointSize) {
    QFont font(ResolveFontFamily(ToQString(face)));
    font.setPixelSize(static_cast<int>(std::lround(pointSize * kLogicalDpi / 72.0)));
    // Unhinted, a text measures the same at every scale factor.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont DialogFont(const DialogTemplate& dialog) {
    return ResolvedFont(dialog.fontFace, dialog.pointSize);
}

bool Fits(const QSizeF& extent, const QRect& box) {
    return extent.width() <= box.width() && extent.height() <= box.height();
}

// How far a static text may grow: short of the nearest control that starts
// to its right on the same lines, or below it in the same columns, and of
// the dialog's edges.
QPoint RoomFor(const QRect& rect, const std::vector<DialogLayout::Placement>& all,
               const QSize& client) {
    QPoint limit(client.width() - 1, client.height() - 1);
    for (const DialogLayout::Placement& other : all) {
        const QRect& o = other.rect;
        if (o.left() > rect.right() && o.top() <= rect.bottom() && rect.top() <= o.bottom()) {
            limit.setX(std::min(limit.x(), o.left() - 1));
        }
        if (o.top() > rect.bottom() && o.left() <= rect.right() && rect.left() <= o.right()) {
            limit.setY(std::min(limit.y(), o.top() - 1));
        }
    }
    return limit;
}

// The fonts here run wider than the ones the templates were drawn with. A
// static text that overflows its box takes free room to its right and below;
// only if that is not enough does its font shrink. No control moves.
void FitStaticTexts(const DialogTemplate& dialog, DialogLayout& layout) {
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        if (control.kind != ControlKind::Label || control.text.empty()) {
            continue;
        }
        DialogLayout::Placement& placement = layout.controls[i];
        const QString text = ToShownQString(CString(control.text));
        const QSizeF needed = TextExtent(placement.font, text);
        if (Fits(needed, placement.rect)) {
            placement.textFits = true;
            continue;
        }
        const QPoint room = RoomFor(placement.rect, layout.controls, layout.clientSize);
        QRect& rect = placement.rect;
        rect.setRight(std::clamp(rect.left() + static_cast<int>(std::ceil(needed.width())) - 1,
                                 rect.right(), std::max(room.x(), rect.right())));
        rect.setBottom(std::clamp(rect.top() + static_cast<int>(std::ceil(needed.height())) - 1,
                                  rect.bottom(), std::max(room.y(), rect.bottom())));
        for (int pixels = placement.font.pixelSize() - 1;; --pixels) {
            placement.textFits = Fits(TextExtent(placement.font, text), rect);
            if (placement.textFits || pixels < kMinTextPixels) {
                break;
            }
            placement.font.setPixelSize(pixels);
        }
    }
}

DialogLayout Compute(const DialogTemplate& dialog) {
    DialogLayout layout;
    layout.font = DialogFont(dialog);
    const QFontMetricsF metrics(layout.font);
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    layout.baseX = static_cast<int>(std::lround(metrics.horizontalAdvance(kLetters) / 52.0));
    layout.baseY = static_cast<int>(std::lround(metrics.height()));
    layout.clientSize = layout.ToPixels(0, 0, dialog.cx, dialog.cy).size();
    for (const ControlTemplate& control : dialog.controls) {
        layout.controls.push_back(
            {layout.ToPixels(control.x, control.y, control.cx, control.cy), layout.font});
    }
    FitStaticTexts(dialog, layout);
    return layout;
}

}  // namespace

// The advance or the ink, whichever reaches further.
QSizeF TextExtent(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    qreal width = 0.0;
    qreal height = 0.0;
    qreal top = 0.0;
    for (const QString& line : text.split(u'\n')) {
        const QRectF ink = metrics.boundingRect(line) | metrics.tightBoundingRect(line);
        width = std::max({width, metrics.horizontalAdvance(line), ink.right()});
        height = std::max({height, top + metrics.height(), top + metrics.ascent() + ink.bottom()});
        top += metrics.lineSpacing();
    }
    return {width + kSlack, height};
}

QRect DialogLayout::ToPixels(int x, int y, int cx, int cy) const {
    // Each edge converts on its own, rounded to nearest, so neighbours that
    // meet in units meet in pixels.
    const auto px = [this](int units) { return (units * baseX + 2) / 4; };
    const auto py = [this](int units) { return (units * baseY + 4) / 8; };
    return QRect(QPoint(px(x), py(y)), QPoint(px(x + cx) - 1, py(y + cy) - 1));
}

const DialogLayout& LayoutFor(const DialogTemplate& dialog) {
    static std::map<const DialogTemplate*, const DialogLayout> cache;
    auto found = cache.find(&dialog);
    if (found == cache.end()) {
        found = cache.emplace(&dialog, Compute(dialog)).first;
    }
    return found->second;
}

QFont StandardDialogFont() {
    return ResolvedFont(u"MS UI Gothic", 9);
}

void UseDialogFontEverywhere() {
    QApplication::setFont(StandardDialogFont());
}

QString ResolveFontFamily(const QString& face) {
    if (QFontDatabase::hasFamily(face)) {
        return face;
    }
    for (const char* family : kJapaneseGothic) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            return QString::fromLatin1(family);
        }
    }
    return face;
}
