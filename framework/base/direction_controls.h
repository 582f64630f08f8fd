#pragma once

#include <string>
#include <string_view>

// Unicode's explicit direction controls: the marks U+200E, U+200F and U+061C,
// the embeddings and overrides U+202A to U+202E, the isolates U+2066 to
// U+2069. Text from outside must not rearrange what the window shows, so
// none of them takes effect on screen.
bool IsDirectionControl(char16_t unit);

// What shows in place of each: visible, neutral in direction, and one unit
// long, so that a text keeps its length and a length limit counts what was
// sent.
inline constexpr char16_t kDirectionControlStandIn = u'\uFFFD';

// The text with every direction control replaced by the stand-in.
std::u16string WithDirectionControlsShown(std::u16string_view text);
