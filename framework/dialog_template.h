#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Dialog templates as plain data: the layout of a dialog in dialog units,
// held as constexpr tables by the program's resources and built into windows
// by CDialog. Style words keep the bit values of the original resource
// format, so a template reads the same as its source.

namespace style {
// Window styles.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000;
// Dialog styles.
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
// Control styles.
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080;
}  // namespace style

enum class ControlKind {
    PushButton,  // BS_DEFPUSHBUTTON in the style makes it the default button
    Label,       // left-aligned static text
    Edit,
    Icon,  // static icon; text unused, iconId names the icon
};

inline constexpr int kNoId = -1;

struct ControlTemplate {
    ControlKind kind;
    int id;  // kNoId for controls the code never addresses
    std::u16string_view text;
    short x, y, cx, cy;  // dialog units
    std::uint32_t style;
    unsigned iconId = 0;
};

struct DialogTemplate {
    short x, y, cx, cy;  // dialog units
    std::uint32_t style;
    std::uint32_t exStyle;
    std::u16string_view caption;
    std::u16string_view fontFace;
    int pointSize;
    std::span<const ControlTemplate> controls;  // creation order, also the tab order
};
