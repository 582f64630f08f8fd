#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

class QWidget;

// How a control shows that it has the focus beyond what the style draws: in
// colour only, on pixels the control paints anyway, so that nothing moves.

// The palette's highlight, darkened on light grounds and lightened on dark
// ones until it stands out from each ground at least 3.5:1 (the contrast
// ratio of the Web Content Accessibility Guidelines).
QColor FocusColour(const QPalette& palette, std::initializer_list<QPalette::ColorRole> grounds);

// Draws a rectangle `width` pixels wide along the inside of `rect`.
void DrawFocusFrame(QWidget& widget, const QRect& rect, int width, const QColor& colour);
