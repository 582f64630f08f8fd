#pragma once

#include <functional>

#include "framework/base/cstring.h"

class QWidget;

// Gives a control a tooltip whose text `text` works out each time the tooltip
// opens, so what it says is never older than the hover; an empty text opens
// none. The text shows as plain text, whatever it looks like. A later call
// for the same control replaces the earlier one.
void SetToolTipSource(QWidget* control, std::function<CString()> text);
