#pragma once

#include <QString>
#include <QWidget>

// Tooltips as a user reads them.

// Opens the tooltip that hovering the control opens, the pointer coming
// from outside it, as the toolkit asks for it, and returns what it shows,
// markup rendered as the toolkit renders it (so escaped markup reads
// literally); empty when none opens. A tooltip still open from before is
// closed first.
QString ShownToolTip(QWidget& control);

// The pointer leaves the control, which closes a tooltip it opened.
void PointerLeaves(QWidget& control);
