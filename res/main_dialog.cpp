/*
 * Lays out the main window as constant data: two buttons, the message box, the sender and port
 * labels, and three blocks of labels, one for each reading row. Labels that show a row's values
 * have ids of their own, while the captions and units beside them share kNoId. The styles and the
 * control table come together in one template at the end.
 */
#include "main_dialog.h"
#include "framework/dialog_template.h"
#include "resource.h"

namespace {

using namespace style;

// No WS_TABSTOP, so the Tab key passes labels by; WS_GROUP makes each label start a new group.
constexpr std::uint32_t kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr std::uint32_t kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// The sum is 0x50000000 child and visible, 0x00800000 border, 0x00010000 tab stop, 0x0800
// read-only and 0x0004 multi-line.
constexpr std::uint32_t kMessageEdit = 0x50810804;  // multi-line, read-only, border, tab stop
// Ties the number to the named flags: changing one without the other stops the build.
static_assert(kMessageEdit ==
              (WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_READONLY | ES_MULTILINE));

// Shorthand for the table below; its single edit control names its kind in full.
constexpr ControlKind B = ControlKind::PushButton;
constexpr ControlKind L = ControlKind::Label;

// Creation order is the tab order.
constexpr ControlTemplate kControls[] = {
    {B, 1, u"OK", 88, 194, 50, 16, kButton | BS_DEFPUSHBUTTON},
    {L, kNoId, u"受信メッセージ", 15, 60, 40, 8, kLabel},
    {ControlKind::Edit, IDC_EDIT_MESSAGE, u"", 59, 54, 159, 22, kMessageEdit},
    {B, IDC_BUTTON_START, u"受信開始", 88, 11, 50, 14, kButton},
    {L, kNoId, u"", 16, 38, 8, 8, kLabel},
    {L, IDC_STATIC_SENDER, u"スタティック", 74, 38, 60, 8, kLabel},
    {L, IDC_STATIC_PORT, u"Port番号 50001", 141, 37, 46, 8, kLabel},
    {L, kNoId, u"送信元IPアドレス", 15, 39, 48, 8, kLabel},
    {L, kNoId, u"温度:", 92, 83, 16, 8, kLabel},
    {L, IDC_STATIC_TEMP1, u"", 112, 83, 23, 8, kLabel},
    {L, kNoId, u"湿度:", 155, 83, 16, 8, kLabel},
    {L, IDC_STATIC_HUMID1, u"", 176, 83, 22, 8, kLabel},
    {L, kNoId, u"℃", 141, 83, 8, 8, kLabel},
    {L, kNoId, u"％", 202, 83, 8, 8, kLabel},
    {L, kNoId, u"場所コード:", 16, 84, 33, 8, kLabel},
    {L, IDC_STATIC_PLACE1, u"", 52, 84, 29, 8, kLabel},
    {L, kNoId, u"時刻:", 33, 97, 16, 8, kLabel},
    {L, IDC_STATIC_TIME1, u"", 58, 97, 48, 8, kLabel},
    {L, kNoId, u"場所コード:", 16, 123, 31, 8, kLabel},
    {L, IDC_STATIC_PLACE2, u"", 52, 123, 29, 8, kLabel},
    {L, kNoId, u"温度:", 92, 123, 16, 8, kLabel},
    {L, IDC_STATIC_TEMP2, u"", 112, 123, 23, 8, kLabel},
    {L, kNoId, u"℃", 141, 123, 8, 8, kLabel},
    {L, kNoId, u"湿度:", 155, 123, 16, 8, kLabel},
    {L, IDC_STATIC_HUMID2, u"", 176, 123, 22, 8, kLabel},
    {L, kNoId, u"％", 202, 123, 8, 8, kLabel},
    {L, kNoId, u"時刻:", 33, 135, 16, 8, kLabel},
    {L, IDC_STATIC_TIME2, u"", 58, 135, 48, 8, kLabel},
    {L, kNoId, u"場所コード:", 16, 162, 31, 8, kLabel},
    {L, IDC_STATIC_PLACE3, u"", 52, 162, 29, 8, kLabel},
    {L, kNoId, u"温度:", 92, 162, 16, 8, kLabel},
    {L, IDC_STATIC_TEMP3, u"", 112, 162, 23, 8, kLabel},
    {L, kNoId, u"℃", 141, 163, 8, 8, kLabel},
    {L, kNoId, u"湿度:", 155, 162, 16, 8, kLabel},
    {L, IDC_STATIC_HUMID3, u"", 176, 162, 22, 8, kLabel},
    {L, kNoId, u"％", 202, 162, 8, 8, kLabel},
    {L, kNoId, u"時刻:", 33, 179, 16, 8, kLabel},
    {L, IDC_STATIC_TIME3, u"", 58, 178, 48, 8, kLabel},
};

// Differs from the About box's style by 0x10000000, WS_VISIBLE, so 0x80C800C0 becomes 0x90C800C0.
constexpr std::uint32_t kDialogStyle = 0x90C800C0;  // popup, visible, caption, system menu,
                                                    // modal frame, set font
static_assert(kDialogStyle ==
              (WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));

}  // namespace

// WS_EX_APPWINDOW asks for a taskbar button while the window is visible; the About box has 0 in
// this place.
const DialogTemplate kMainDialog = {
    0, 0, 235, 217, kDialogStyle, WS_EX_APPWINDOW, u"Morvane", u"MS UI Gothic", 9, kControls,
};
