#pragma once

#include <cstdint>

// The handful of integer types, result codes and message identifiers the
// program's code is written in. Values keep those of the original platform,
// so identifiers in resources and handlers read the same.

using UINT = unsigned int;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Dialog results, which are also the commands of the OK and Cancel buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// The help command (F1), which a window leaves to the application.
inline constexpr UINT ID_HELP = 0xE146;

// Messages a message map can name, or a window can be sent.
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;

// Window-menu commands of the platform's own; the low four bits of a
// window-menu command are free for the platform, so handlers mask them.
inline constexpr UINT SC_CLOSE = 0xF060;

// Keys and buttons held during a mouse message.
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;

// Message box types.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;

// System metrics.
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
