#pragma once

#include "framework/base/cstring.h"
#include "win_types.h"

// A modal message box over the active window, captioned with the application
// name, its text shown as plain text. An OK-only box without an icon of its
// own gets the exclamation icon. Returns IDOK.
int AfxMessageBox(const CString& text, UINT nType = MB_OK);
// The same with a string of the resources.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);
