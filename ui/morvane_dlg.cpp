#include "morvane_dlg.h"

#include "framework/data_exchange.h"
#include "framework/win_app.h"
#include "res/resource.h"

namespace {

// The longest message the window reads back.
constexpr int kMaxMessageChars = 255;

}  // namespace

CMorvaneDlg::CMorvaneDlg(CWnd* pParent, winsock::SOCKET sock)
    : CDialog(IDD_MORVANE_DIALOG, pParent),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)),
      m_sock(sock) {}

void CMorvaneDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT_MESSAGE, m_board.m_strMessage);
    DDV_MaxChars(pDX, IDC_EDIT_MESSAGE, m_board.m_strMessage, kMaxMessageChars);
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

const MessageMap* CMorvaneDlg::GetMessageMap() const {
    static constexpr MessageMapEntry kEntries[] = {
        MapTimer<&CMorvaneDlg::OnTimer>(),
        MapCommand<IDC_BUTTON_START, &CMorvaneDlg::OnStartReceive>(),
    };
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

void CMorvaneDlg::OnStartReceive() {
    // Pressing again restarts the same timer, so the rate stays one tick per period.
    SetTimer(reception::kPollTimerId, reception::kPollPeriodMs);
}

void CMorvaneDlg::OnTimer(UINT_PTR nIDEvent) {
    if (reception::RunReceiveTick(m_board, m_sock, m_szRecvBuf)) {
        UpdateData(false);
        InvalidateRect(nullptr, false);
    }
    CDialog::OnTimer(nIDEvent);
}
