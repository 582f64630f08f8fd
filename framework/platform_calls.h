#pragma once

#include "win_types.h"

// Start-up calls of the original platform that have nothing to do here: the
// toolkit's controls need no registration and no control container, and
// Qt Widgets are themed already.

struct INITCOMMONCONTROLSEX {
    UINT dwSize;
    UINT dwICC;
};
inline constexpr UINT ICC_WIN95_CLASSES = 0x000000FF;

inline bool InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
    return true;
}
inline void AfxEnableControlContainer() {}
