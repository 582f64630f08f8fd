/*
 * Tests single UTF-16 units, which is enough because each control lies below U+10000, and swaps
 * matches one for one in a copy.
 */
#include "direction_controls.h"

#include <algorithm>

bool IsDirectionControl(char16_t unit) {
    return unit == u'\u200E' || unit == u'\u200F' || unit == u'\u061C' ||
           (unit >= u'\u202A' && unit <= u'\u202E') || (unit >= u'\u2066' && unit <= u'\u2069');
}

std::u16string WithDirectionControlsShown(std::u16string_view text) {
    std::u16string shown(text);
    std::ranges::replace_if(shown, IsDirectionControl, kDirectionControlStandIn);
    return shown;
}
