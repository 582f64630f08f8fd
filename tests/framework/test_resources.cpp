/*
 * Answers the framework's lookups of dialogs, menus, strings and icons by number, from constant
 * tables. Rows of controls make up a dialog, and items make up popups, which make up the menu, so
 * each table stands before the one that names it. The lookup functions at the end hand out
 * pointers to these tables, or a null or empty result for an id they don't know. The program's
 * main dialog is served beside the two test dialogs.
 */
#include "test_resources.h"

#include "framework/resources.h"
#include "res/main_dialog.h"

namespace {

using namespace style;

constexpr std::uint32_t kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr std::uint32_t kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr std::uint32_t kMessageEdit =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_READONLY | ES_MULTILINE;
// Written as one number, while the assertion below proves at compile time which named bits it is
// made of. A change to either side alone stops the build.
constexpr std::uint32_t kDialogStyle = 0x90C800C0;
static_assert(kDialogStyle ==
              (WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));

constexpr ControlKind B = ControlKind::PushButton;
constexpr ControlKind L = ControlKind::Label;
constexpr ControlKind E = ControlKind::Edit;

// The texts keep the program's boxes, the tightest of which overflow with
// Debian's Japanese fonts unless the layer makes them fit. The first control
// is no tab stop, so the first tab stop is the edit.
constexpr ControlTemplate kTestControls[] = {
    {L, kNoId, u"受信メッセージ", 8, 14, 40, 8, kLabel},
    {E, IDC_MESSAGE, u"", 52, 8, 140, 22, kMessageEdit},
    {B, 1, u"OK", 40, 102, 50, 16, kButton | BS_DEFPUSHBUTTON},
    {B, IDC_START, u"受信開始", 110, 102, 50, 14, kButton},
    {L, kNoId, u"Port番号 50001", 8, 36, 46, 8, kLabel},
    {L, kNoId, u"送信元IPアドレス", 60, 36, 48, 8, kLabel},
    {L, IDC_SENDER, u"スタティック", 112, 36, 60, 8, kLabel},
    {L, kNoId, u"場所コード:", 8, 52, 31, 8, kLabel},
    {L, IDC_PLACE, u"", 42, 52, 29, 8, kLabel},
    {L, kNoId, u"温度:", 76, 52, 16, 8, kLabel},
    {L, IDC_TEMP, u"", 94, 52, 23, 8, kLabel},
    {L, kNoId, u"℃", 119, 52, 8, 8, kLabel},
    {L, kNoId, u"湿度:", 132, 52, 16, 8, kLabel},
    {L, IDC_HUMID, u"", 150, 52, 22, 8, kLabel},
    {L, kNoId, u"％", 174, 52, 8, 8, kLabel},
    {L, kNoId, u"時刻:", 25, 68, 16, 8, kLabel},
    {L, IDC_TIME, u"", 44, 68, 48, 8, kLabel},
    {L, IDC_MARKUP, u"<b>x</b> & y", 100, 68, 60, 8, kLabel},
};

// The label has no tab stop, so OK is the only place the focus can go by Tab.
constexpr ControlTemplate kSmallControls[] = {
    {L, kNoId, u"温度:", 8, 8, 16, 8, kLabel},
    {B, 1, u"OK", 35, 22, 50, 14, kButton | BS_DEFPUSHBUTTON},
};

// The row with no text and id 0 is the separator. The ampersand in the first text marks F as its
// mnemonic; the third has none.
constexpr MenuItemTemplate kTestMenuItems[] = {
    {u"&First", IDM_TEST_FIRST},
    {u"", 0},
    {u"Second", IDM_TEST_SECOND},
};
constexpr PopupTemplate kTestMenuPopups[] = {
    {u"Popup", kTestMenuItems},
};
constexpr MenuTemplate kTestMenu = {kTestMenuPopups};

}  // namespace

// A const at namespace scope is private to its file unless declared extern beforehand. The header
// included above does that, which lets other tests take this address.
const DialogTemplate kTestDialog = {
    0, 0, 200, 124, kDialogStyle, WS_EX_APPWINDOW, u"テスト", u"MS UI Gothic", 9, kTestControls,
};

const DialogTemplate kSmallDialog = {
    0, 0, 120, 44, kDialogStyle, WS_EX_APPWINDOW, u"小さい", u"MS UI Gothic", 9, kSmallControls,
};

// The ids here and the templates returned must stay in step with the pairs in kTemplates of
// text_fit_test.cpp. IDD_MISSING, 299, has no case on purpose of the default: it gives null.
const DialogTemplate* FindDialogTemplate(unsigned id) {
    switch (id) {
        case IDD_TEST:
            return &kTestDialog;
        case IDD_SMALL:
            return &kSmallDialog;
        case IDD_PROGRAM_MAIN:
            return &kMainDialog;
        default:
            return nullptr;
    }
}

const MenuTemplate* FindMenuResource(unsigned id) {
    return id == IDR_TEST_MENU ? &kTestMenu : nullptr;
}

// The tests show no icon; of strings, one of their own and the layer's.
std::u16string_view FindStringResource(unsigned id) {
    // An id without a case gives an empty view, as IDS_TEST_MISSING_STRING, 499, does.
    switch (id) {
        case IDS_TEST_FORMAT:
            return u"%2 nach %1, %3 bleibt, 100%";
        case kIdsToolTipMoreLines:
            return u"... %1 more";
        default:
            return {};
    }
}

std::span<const IconImage> FindIconResource(unsigned) {
    return {};
}
