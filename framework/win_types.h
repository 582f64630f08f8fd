#pragma once

#include <cstdint>

// The handful of integer types, result codes and message identifiers the
// program's code is written in. Values keep those of the original platform,
// so identifiers in resources and handlers read the same.

using UINT = unsigned int;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;

// Dialog results, which are also the commands of the OK and Cancel buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// The help command (F1), which a window leaves to the application.
inline constexpr UINT ID_HELP = 0xE146;

// Messages a message map can name.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;

// Message box types.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
