#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// What a label shows of its text in a box of `box` pixels: the text as it is
// when it fits, spaces and line ends at its end aside; otherwise the leading
// characters that fit, and "…" after them where the text goes on (beyond
// the box's right edge, or in lines below it), so that a cut value never
// reads as another.
QString ShortenedToFit(const QString& text, const QFont& font, QSize box);
