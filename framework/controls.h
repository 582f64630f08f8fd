#pragma once

#include "dialog_layout.h"
#include "dialog_template.h"
#include "framework/base/cstring.h"

class QWidget;

// The controls of a dialog template as widgets. A control's object name is
// its identifier, which is how the layer finds it again.

QWidget* CreateControl(const ControlTemplate& control, const DialogLayout::Placement& placement,
                       QWidget* dialog);
// nullptr when the dialog has no such control.
QWidget* FindControl(const QWidget* dialog, int id);
// Whether the control takes the focus from the keyboard.
bool HasTabStop(const QWidget* control);

// The text of a label or an edit; the exchange binds no other kind.
CString ControlText(const QWidget* control);
// Leaves the control alone when it already shows the text, so nothing
// flickers and an edit keeps its selection.
void SetControlText(QWidget* control, const CString& text);
// Whether the control's whole text shows inside its box: a label's lines
// as they are (spaces and line ends at the end aside; a label that does not
// fit shows its text cut, with "…"), an edit's wrapped to its width. True
// for other kinds.
bool ControlTextFits(const QWidget* control);
// The first nFields comma-separated fields of the control's text are values
// read from it: every invisible character in them shows as a stand-in.
void SetControlValueFields(QWidget* control, int nFields);
// The most characters the user may type into an edit; no effect on others.
void SetControlTextLimit(QWidget* control, int nChars);
