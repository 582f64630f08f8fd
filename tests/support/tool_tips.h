#pragma once

#include <QString>
#include <QWidget>

// Tooltips as a user reads them.

// Opens the tooltip that resting the pointer on the control opens, as the
// toolkit asks for it, and returns what it shows, markup rendered as the
// toolkit renders it (so escaped markup reads literally); empty when none
// opens. A tooltip still open from before is closed first.
QString ShownToolTip(QWidget& control);

// What the tooltip open now shows, read as ShownToolTip reads it; empty when
// none is open.
QString OpenToolTipText();

// The pointer leaves the control (where no window system moves one), which
// closes a tooltip it opened.
void PointerLeaves(QWidget& control);
