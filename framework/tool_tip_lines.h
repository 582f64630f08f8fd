#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A tooltip's text as the lines it shows in `room` (the screen, less the
// tooltip's own frame), in `font`. A line too wide is shown in pieces, each
// as wide as fits, broken after a space, a tab or a Japanese comma or full
// stop in its second half where there is one, and never inside a character.
// Empty lines stay. When the lines are more than fit, the last that fits
// says how many more there are, with `moreLines` (its %1 the number).
QStringList ToolTipLines(const QString& text, const QFont& font, QSizeF room,
                         const QString& moreLines);
