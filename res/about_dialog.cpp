/*
 * Lays out the About box as constant data: an icon, two labels and an OK button, gathered into one
 * template.
 */
#include "about_dialog.h"

#include "framework/dialog_template.h"
#include "resource.h"

namespace {

using namespace style;

constexpr std::uint32_t kStatic = WS_CHILD | WS_VISIBLE;

// Creation order is the tab order.
constexpr ControlTemplate kControls[] = {
    {ControlKind::Icon, kNoId, u"", 11, 17, 20, 20, kStatic, IDR_MAINFRAME},
    {ControlKind::Label, kNoId, u"Morvanetic Version 1.0", 40, 10, 119, 8, kStatic | SS_NOPREFIX},
    {ControlKind::Label, kNoId, u"© 2026 Morvanetic developers\nMIT License", 40, 24, 119, 20,
     kStatic},
    {ControlKind::PushButton, 1, u"OK", 178, 7, 50, 16,
     kStatic | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
};

// The sum is 0x80000000 popup, 0x00C00000 caption, 0x00080000 system menu, 0x80 modal frame and
// 0x40 set font.
constexpr std::uint32_t kDialogStyle = 0x80C800C0;  // popup, caption, system menu, modal
                                                    // frame, set font
static_assert(kDialogStyle == (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));

}  // namespace

// The extern declaration in the header gives this const external linkage; without it the name
// would stay local to this source.
const DialogTemplate kAboutDialog = {
    0, 0, 235, 55, kDialogStyle, 0, u"バージョン情報 Morvane", u"MS UI Gothic", 9, kControls,
};
