#pragma once

#include <functional>

#include "framework/base/cstring.h"

class QLabel;
class QWidget;

// What assistive technology is told about the layer's controls beyond what
// the toolkit tells by itself.

// A label of a dialog template: its text reads as text (which a screen
// reader's review of the screen line takes), and its accessible name may
// carry what it means. Created through here so that assistive technology
// sees it so from the start.
QLabel* CreateAccessibleLabel(QWidget* dialog);

// The label's accessible name becomes `meaning`, the whole text it shows (no
// mark of the layer's own) and `after`, apart by spaces; a label that shows
// nothing has none. Assistive technology hears of each change of the name,
// the label's own text changing it too.
void SetAccessibleMeaning(QLabel* label, const CString& meaning, const CString& after);

// A control's description worked out by `text` now and again while the
// control has the focus and assistive technology listens, each change
// announced, so that what it reads (an age) is never older than a second or
// two; the first is worked out here.
void SetLiveDescription(QWidget* control, std::function<CString()> text);

// Has assistive technology say `text` once, as a notification of the window:
// nothing takes the focus and nothing on screen changes.
void Announce(QWidget* window, const CString& text);
