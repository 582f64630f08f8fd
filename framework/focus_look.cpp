/*
 * Picks a focus colour that stands out from given backgrounds and paints a frame on a widget.
 * FocusColour compares relative luminances and shifts the palette's highlight until its weakest
 * contrast suffices or the steps run out. DrawFocusFrame opens its own painter on the widget, so
 * it belongs in that widget's paint event.
 */
#include "focus_look.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The guidelines ask 3:1 of a focus indicator; a margin covers the shading
// of a button face.
constexpr double kWantedContrast = 3.5;

double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

QColor FocusColour(const QPalette& palette, std::initializer_list<QPalette::ColorRole> grounds) {
    QColor colour = palette.color(QPalette::Highlight);
    double ground = 0;
    for (const QPalette::ColorRole role : grounds) {
        ground = std::max(ground, Luminance(palette.color(role)));
    }
    // At a luminance of 0.18 white and black stand out about equally: 1.05 / 0.23 and 0.23 / 0.05
    // are both near 4.6. The lightest ground decides.
    const bool darkGround = ground < 0.18;
    const auto weakest = [&] {
        // 21 is the highest ratio there is, black on white, so an empty list of grounds leaves the
        // highlight unchanged.
        double least = 21;
        for (const QPalette::ColorRole role : grounds) {
            least = std::min(least, Contrast(colour, palette.color(role)));
        }
        return least;
    };
    // Each step moves the colour by a tenth towards white or black, so the
    // wanted contrast is reached in a few steps wherever it can be.
    for (int step = 0; step < 20 && weakest() < kWantedContrast; ++step) {
        const QColor towards = darkGround ? QColor(Qt::white) : QColor(Qt::black);
        // The tenth is of the distance left: towards white, 0.5 becomes 0.55, then 0.595.
        colour = QColor::fromRgbF(colour.redF() + (towards.redF() - colour.redF()) * 0.1F,
                                  colour.greenF() + (towards.greenF() - colour.greenF()) * 0.1F,
                                  colour.blueF() + (towards.blueF() - colour.blueF()) * 0.1F);
    }
    return colour;
}

void DrawFocusFrame(QWidget& widget, const QRect& rect, int width, const QColor& colour) {
    QPainter painter(&widget);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRect inner = rect.adjusted(width, width, -width, -width);
    painter.drawRect(QRect(rect.left(), rect.top(), rect.width(), width));
    // QRect::bottom() is the last row inside, hence the + 1: for a rect 6 high at 0 and width 2,
    // inner covers rows 2 and 3 and this strip rows 4 and 5.
    painter.drawRect(QRect(rect.left(), inner.bottom() + 1, rect.width(), width));
    painter.drawRect(QRect(rect.left(), inner.top(), width, inner.height()));
    painter.drawRect(QRect(inner.right() + 1, inner.top(), width, inner.height()));
}
