#pragma once

#include <functional>

#include "framework/base/cstring.h"

class QWidget;

// Gives a control a tooltip whose text `text` works out each time the tooltip
// opens, so what it says is never older than the hover; an empty text opens
// none. The text shows as plain text, whatever it looks like, in lines that
// fit the screen. A later call for the same control replaces the earlier one.
//
// Once open, the tooltip stays while the pointer rests on its control, and
// its text is worked out again every second, so an age in it moves on. It
// closes when the pointer leaves, on a click or on Esc, which then does no
// more; after a click or Esc it opens again only once the pointer has left
// and come back.
void SetToolTipSource(QWidget* control, std::function<CString()> text);

// Works the open tooltip out again now, when it belongs to a control of
// `window`: what it tells has just changed.
void RefreshOpenToolTip(const QWidget* window);
