/*
 * Shows the reading board in a dialog and turns receive ticks into updated controls, accessibility
 * texts and spoken announcements. The start command arms a timer whose handler lets the tick write
 * m_board and m_arrivals. When the tick returns true, DoDataExchange copies the board to the
 * controls, DescribeValues renews the stored texts, and NewReadingText picks what to announce. The
 * controls must be filled first, because the announcement reads its text back from them. Value
 * tooltips and the message's description are callbacks that look at m_arrivals when called, so
 * they need no such renewal.
 */
#include "morvane_dlg.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "about_dlg.h"
#include "framework/clock.h"
#include "framework/data_exchange.h"
#include "framework/local_time.h"
#include "framework/menu.h"
#include "framework/paint_dc.h"
#include "framework/string_resource.h"
#include "framework/system_metrics.h"
#include "framework/win_app.h"
#include "reading_notes.h"
#include "reception/datagram.h"
#include "res/resource.h"

namespace {

using reception::Row;

using ValuePart = CMorvaneDlg::ValuePart;

// The message and its sender: no row.
constexpr ValuePart kMessagePart;

// A value the window shows: what it says to a screen reader besides the
// value itself, and whose arrival it shares. A screen reader names a value by
// the field's name for its row, then what it shows and its unit; the message
// field is named by its caption.
struct Value {
    int control;
    UINT description;
    // Empty for the message and its sender, so it must be tested before it is used as a row index.
    ValuePart part;
    UINT name;  // 0 for the message
    UINT unit;  // 0 for none
};
// Drives both the tooltips set in OnInitDialog and the texts built in DescribeValues, so a new
// value control needs an entry here to get either.
constexpr Value kValues[] = {
    {IDC_EDIT_MESSAGE, IDS_DESC_MESSAGE, kMessagePart, 0, 0},
    {IDC_STATIC_SENDER, IDS_DESC_SENDER, kMessagePart, IDS_NAME_SENDER, 0},
    {IDC_STATIC_PLACE1, IDS_DESC_PLACE1, Row::One, IDS_NAME_PLACE, 0},
    {IDC_STATIC_TEMP1, IDS_DESC_TEMP1, Row::One, IDS_NAME_TEMP, IDS_UNIT_TEMP},
    {IDC_STATIC_HUMID1, IDS_DESC_HUMID1, Row::One, IDS_NAME_HUMID, IDS_UNIT_HUMID},
    {IDC_STATIC_TIME1, IDS_DESC_TIME1, Row::One, IDS_NAME_TIME, 0},
    {IDC_STATIC_PLACE2, IDS_DESC_PLACE2, Row::Two, IDS_NAME_PLACE, 0},
    {IDC_STATIC_TEMP2, IDS_DESC_TEMP2, Row::Two, IDS_NAME_TEMP, IDS_UNIT_TEMP},
    {IDC_STATIC_HUMID2, IDS_DESC_HUMID2, Row::Two, IDS_NAME_HUMID, IDS_UNIT_HUMID},
    {IDC_STATIC_TIME2, IDS_DESC_TIME2, Row::Two, IDS_NAME_TIME, 0},
    {IDC_STATIC_PLACE3, IDS_DESC_PLACE3, Row::Three, IDS_NAME_PLACE, 0},
    {IDC_STATIC_TEMP3, IDS_DESC_TEMP3, Row::Three, IDS_NAME_TEMP, IDS_UNIT_TEMP},
    {IDC_STATIC_HUMID3, IDS_DESC_HUMID3, Row::Three, IDS_NAME_HUMID, IDS_UNIT_HUMID},
    {IDC_STATIC_TIME3, IDS_DESC_TIME3, Row::Three, IDS_NAME_TIME, 0},
};

// Each row's code, temperature, humidity and time, in the order a new
// reading is said in; by Row.
constexpr int kRowControls[3][4] = {
    {IDC_STATIC_PLACE1, IDC_STATIC_TEMP1, IDC_STATIC_HUMID1, IDC_STATIC_TIME1},
    {IDC_STATIC_PLACE2, IDC_STATIC_TEMP2, IDC_STATIC_HUMID2, IDC_STATIC_TIME2},
    {IDC_STATIC_PLACE3, IDC_STATIC_TEMP3, IDC_STATIC_HUMID3, IDC_STATIC_TIME3},
};
// Indexed by the numeric value of Row, as kRowControls is, so both must keep the order of the
// enumerators.
constexpr UINT kRowNames[] = {IDS_NAME_ROW1, IDS_NAME_ROW2, IDS_NAME_ROW3};

}  // namespace

// The icon is loaded through AfxGetApp(), so the application object must exist before this window
// is constructed.
CMorvaneDlg::CMorvaneDlg(CWnd* pParent, winsock::SOCKET sock, reception::ReceiveOne receive)
    : CDialog(IDD_MORVANE_DIALOG, pParent),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)),
      m_sock(sock),
      m_receive(std::move(receive)) {}

void CMorvaneDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT_MESSAGE, m_board.m_strMessage);
    // The length check stays directly after the exchange of the same control, as MFC expects of
    // its DDV routines.
    DDV_MaxChars(pDX, IDC_EDIT_MESSAGE, m_board.m_strMessage, reception::kMaxMessageChars);
    DDX_Text(pDX, IDC_STATIC_SENDER, m_board.m_strSender);
    DDX_Text(pDX, IDC_STATIC_PLACE1, m_board.m_nPlace1);
    DDX_Text(pDX, IDC_STATIC_PLACE2, m_board.m_nPlace2);
    DDX_Text(pDX, IDC_STATIC_PLACE3, m_board.m_nPlace3);
    DDX_Text(pDX, IDC_STATIC_TEMP1, m_board.m_dTemp1);
    DDX_Text(pDX, IDC_STATIC_TEMP2, m_board.m_dTemp2);
    DDX_Text(pDX, IDC_STATIC_TEMP3, m_board.m_dTemp3);
    DDX_Text(pDX, IDC_STATIC_HUMID1, m_board.m_dHumid1);
    DDX_Text(pDX, IDC_STATIC_HUMID2, m_board.m_dHumid2);
    DDX_Text(pDX, IDC_STATIC_HUMID3, m_board.m_dHumid3);
    DDX_Text(pDX, IDC_STATIC_TIME1, m_board.m_strTime1);
    DDX_Text(pDX, IDC_STATIC_TIME2, m_board.m_strTime2);
    DDX_Text(pDX, IDC_STATIC_TIME3, m_board.m_strTime3);
}

bool CMorvaneDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // False asks for this window's own copy of the menu, which may be changed; true would reset it
    // to the default.
    if (CMenu* pSysMenu = GetSystemMenu(false)) {
        const CString strAboutMenu = LoadStringResource(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            // A choice from the window menu arrives as a system command, so OnSysCommand handles
            // this id and the map has no MapCommand entry for it.
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);
    SetWindowText(u"Morvanetic");
    SetControlValueFields(IDC_EDIT_MESSAGE, reception::kNumberFields);

    for (const Value& value : kValues) {
        // The entry is captured by copy, while m_arrivals is read through this on each call, so
        // the tooltip follows later ticks.
        SetControlToolTip(value.control,
                          [this, value] { return ValueToolTip(value.control, value.part); });
    }
    DescribeValues();
    // The error is set before the window runs, so the tooltip can hold a finished copy of the
    // text.
    if (m_nEndpointError != 0) {
        const CString failure = EndpointFailureText(m_nEndpointError);
        SetControlToolTip(IDC_STATIC_PORT, [failure] { return failure; });
        SetControlDescription(IDC_STATIC_PORT, failure);
        // Read as the window opens.
        SetDescription(failure);
    }
    return true;
}

const MessageMap* CMorvaneDlg::GetMessageMap() const {
    static constexpr MessageMapEntry kEntries[] = {
        MapSysCommand<&CMorvaneDlg::OnSysCommand>(),
        MapPaint<&CMorvaneDlg::OnPaint>(),
        MapQueryDragIcon<&CMorvaneDlg::OnQueryDragIcon>(),
        MapTimer<&CMorvaneDlg::OnTimer>(),
        MapCommand<IDC_BUTTON_START, &CMorvaneDlg::OnStartReceive>(),
        MapRButtonDown<&CMorvaneDlg::OnRButtonDown>(),
        MapContextMenu<&CMorvaneDlg::OnContextMenu>(),
        MapCommand<ID_CONTEXT_ABOUT, &CMorvaneDlg::OnContextAbout>(),
    };
    // Linking to the base map lets messages without an entry above find their CDialog handlers.
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

void CMorvaneDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // Windows uses the low four bits of a system command internally, so they are masked off:
    // 0x0013 compares as 0x0010. IDM_ABOUTBOX must therefore have those bits clear.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CMorvaneDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    // The background is erased before the icon is drawn, since erasing afterwards would wipe it
    // out.
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    // The icon in the middle of the client area.
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Adding 1 before halving rounds an odd gap up: a client width of 37 with a 32-wide icon gives
    // (5 + 1) / 2 = 3.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HICON CMorvaneDlg::OnQueryDragIcon() {
    return m_hIcon;
}

// The timer starts whether or not the port opened; only the text differs. The first tick comes a
// full period after the press, and pressing again restarts that wait.
void CMorvaneDlg::OnStartReceive() {
    // Pressing again restarts the same timer, so the rate stays one tick per period.
    SetTimer(kPollTimerId, kPollPeriodMs);
    // The button looks the same once pressed; its tooltip says that reception
    // runs, or why nothing will come.
    const CString state = m_nEndpointError != 0 ? EndpointFailureText(m_nEndpointError)
                                                : LoadStringResource(IDS_RECEIVING);
    SetControlToolTip(IDC_BUTTON_START, [state] { return state; });
    SetControlDescription(IDC_BUTTON_START, state);
    Announce(state);
}

void CMorvaneDlg::OnTimer(UINT_PTR nIDEvent) {
    // The tick writes into the members, so copies are taken first for NewReadingText to compare
    // with.
    const ReadingBoard board = m_board;
    const ArrivalTimes arrivals = m_arrivals;
    if (reception::RunReceiveTick(m_board, m_sock, m_szRecvBuf, &m_arrivals, m_receive)) {
        // False copies from the board to the controls; true would read the controls back over the
        // new reading.
        UpdateData(false);
        DescribeValues();
        InvalidateRect(nullptr, false);
        Announce(NewReadingText(board, arrivals));
    }
    CDialog::OnTimer(nIDEvent);
}

CString CMorvaneDlg::ValueToolTip(int control, ValuePart part) const {
    std::u16string text;
    // Declares the reference and tests it in one step, so the time is dereferenced only when there
    // is one.
    if (const ArrivalTimes::Time& arrival = reception::ArrivalOf(m_arrivals, part)) {
        text = ArrivalToolTip(*arrival, CurrentTime()).str();
    }
    if (!ControlTextFits(control)) {
        CString whole;
        GetDlgItemText(control, whole);
        // The line break is added only between two parts: a cut-off value without an arrival
        // yields its text alone, with no blank first line.
        if (!text.empty()) {
            text += u'\n';
        }
        text += whole.str();
    }
    return CString(std::move(text));
}

// Runs once at initialisation and again after each tick that returns true. Apart from the
// message's, these texts are stored strings, so they give a clock time and not an age.
void CMorvaneDlg::DescribeValues() {
    for (const Value& value : kValues) {
        const ArrivalTimes::Time& arrival = reception::ArrivalOf(m_arrivals, value.part);
        // The zero name marks the message entry. It gets a callback in place of a stored text and
        // skips the meaning below.
        if (value.name == 0) {
            // The message tells its age, which the layer keeps current.
            SetControlLiveDescription(value.control, [this] { return MessageDescription(); });
            continue;
        }
        CString description = LoadStringResource(value.description);
        if (arrival) {
            description = DescribeWithArrival(description, *arrival);
        }
        SetControlDescription(value.control, description);

        CString meaning = LoadStringResource(value.name);
        std::u16string after = value.unit != 0 ? LoadStringResource(value.unit).str() : u"";
        // The sender's arrival is the message's, which the message field tells.
        if (value.part) {
            // For a row, the name resource serves as a pattern: this call replaces the plain text
            // loaded above with one that includes the row's name.
            AfxFormatString1(meaning, value.name,
                             LoadStringResource(kRowNames[static_cast<std::size_t>(*value.part)]));
            if (arrival) {
                CString came;
                AfxFormatString1(came, IDS_NAME_ARRIVAL, FormatLocalClockTime(*arrival));
                // The space goes in only after a unit: unit U and arrival A give "U A", while a
                // value without a unit gives "A".
                after += (after.empty() ? u"" : u" ") + came.str();
            }
        }
        SetControlMeaning(value.control, meaning, CString(std::move(after)));
    }
}

// DescribeValues installs this as a live description, so the age is worked out from the current
// time on each call.
CString CMorvaneDlg::MessageDescription() const {
    const CString description = LoadStringResource(IDS_DESC_MESSAGE);
    if (!m_arrivals.message) {
        return description;
    }
    CString text;
    AfxFormatString2(text, IDS_DESC_MESSAGE_AGE, description,
                     ArrivalToolTip(*m_arrivals.message, CurrentTime()));
    return text;
}

// Must run after UpdateData(false), because the texts come from the controls and not from the
// board.
CString CMorvaneDlg::NewReadingText(const ReadingBoard& board, const ArrivalTimes& arrivals) const {
    CString text;
    for (const Row row : reception::kRows) {
        // Arrivals are compared as well as values, so a reading that repeats the same numbers at a
        // later time still counts as new. The first differing row in kRows order is the one told.
        if (reception::ValuesOf(m_board, row) == reception::ValuesOf(board, row) &&
            reception::ArrivalOf(m_arrivals, row) == reception::ArrivalOf(arrivals, row)) {
            continue;
        }
        std::array<CString, 4> shown;
        for (std::size_t field = 0; field < shown.size(); ++field) {
            GetDlgItemText(kRowControls[static_cast<std::size_t>(row)][field], shown[field]);
        }
        AfxFormatStrings(text, IDS_SAY_ROW, shown);
        return text;
    }
    // Reached only when no row differs in values or arrival, which leaves the message as the news.
    CString message;
    GetDlgItemText(IDC_EDIT_MESSAGE, message);
    AfxFormatString1(text, IDS_SAY_MESSAGE, message);
    return text;
}

void CMorvaneDlg::OnRButtonDown(UINT nFlags, CPoint point) {
    // The popup needs screen coordinates while the base handler expects the client ones, so a copy
    // is converted and point stays as it was.
    CPoint screenPoint = point;
    ClientToScreen(&screenPoint);
    ShowContextMenu(screenPoint);
    CDialog::OnRButtonDown(nFlags, point);
}

// The Menu key and Shift+F10 on a control without a menu of its own.
void CMorvaneDlg::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
    // WM_CONTEXTMENU already carries screen coordinates, so nothing is converted here.
    ShowContextMenu(point);
}

void CMorvaneDlg::ShowContextMenu(CPoint screenPoint) {
    CMenu menu;
    if (menu.LoadMenu(IDR_MENU_CONTEXT)) {
        // The loaded resource is a menu bar, which cannot pop up itself; its first submenu is what
        // gets shown. Choosing the About item sends ID_CONTEXT_ABOUT to this window.
        if (CMenu* pPopup = menu.GetSubMenu(0)) {
            pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, screenPoint.x, screenPoint.y,
                                   this);
        }
    }
    menu.DestroyMenu();
}

void CMorvaneDlg::OnContextAbout() {
    const auto dlgAbout = std::make_unique<CAboutDlg>();
    dlgAbout->DoModal();
}
