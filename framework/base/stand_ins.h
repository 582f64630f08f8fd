#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What text from outside may not do on screen: rearrange what the window
// shows, or hide among digits and commas what was decoded. Each character
// that could is shown as a stand-in instead.

// Unicode's explicit direction controls: the marks U+200E, U+200F and U+061C,
// the embeddings and overrides U+202A to U+202E, the isolates U+2066 to
// U+2069.
bool IsDirectionControl(char16_t unit);

// Unicode's default-ignorable code points and its format characters (Unicode
// 14): soft hyphen, zero-width spaces and joiners, word joiner, invisible
// operators, byte-order mark, fillers, variation selectors, tag characters
// and the rest; direction controls are among them. None takes room of its
// own on screen.
bool IsInvisible(char32_t c);
// The invisible characters that shape what is around them: zero-width
// joiner and non-joiner, variation selectors. Emoji sequences and some
// scripts need them.
bool IsJoiner(char32_t c);
// A decimal digit of any script (Unicode's general category Nd).
bool IsDecimalDigit(char32_t c);

// What shows in place of each: visible and neutral in direction. One stand-in
// per code point, so a text never gets longer.
inline constexpr char16_t kStandIn = u'\uFFFD';

// The text with every invisible character replaced by the stand-in, except a
// joiner after the first `valueFields` comma-separated fields (counted as the
// readings split them) whose neighbours, past any other joiners, are neither
// digits nor commas: there it keeps its effect. The values of those first
// fields are read from their text, so nothing in them may hide.
std::u16string WithStandIns(std::u16string_view text, std::size_t valueFields = 0);
