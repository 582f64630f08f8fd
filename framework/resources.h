#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "dialog_template.h"
#include "menu_template.h"

// The executable's resources, looked up by identifier. The layer only
// declares these: the program's res/ defines them, and each test executable
// of the layer links a small set of its own.

// nullptr when there is no such template.
const DialogTemplate* FindDialogTemplate(unsigned id);
// nullptr when there is no such menu.
const MenuTemplate* FindMenuResource(unsigned id);
// Empty when there is no such string.
std::u16string_view FindStringResource(unsigned id);
// The layer's own string that tells how many lines of a tooltip the screen
// has no room for, %1 the number; each executable's table gives it in its
// language.
inline constexpr unsigned kIdsToolTipMoreLines = 0xF1F0;

// One image of an icon resource: a PNG file with alpha.
struct IconImage {
    int size;  // pixels, square
    std::span<const std::byte> png;
};
// Empty when there is no such icon.
std::span<const IconImage> FindIconResource(unsigned id);
