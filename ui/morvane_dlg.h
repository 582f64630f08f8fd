#pragma once

#include <array>
#include <optional>

#include "framework/base/winsock.h"
#include "framework/dialog.h"
#include "framework/icon.h"
#include "reception/board.h"
#include "reception/tick.h"

// The main window: shows the reading board and runs the receive tick on its
// poll timer once the start button has been pressed. Its window menu and a
// right click open the About box. Tooltips and descriptions tell what the
// values cannot: when each arrived, a text cut off by its box, that reception
// runs, and why nothing can come when the port could not be opened. Screen
// readers hear each value with what it is, and each new reading as it shows.
class CMorvaneDlg : public CDialog {
  public:
    // The socket is borrowed: the window reads from it and never closes it.
    // Tests may take the datagrams from an endpoint of their own.
    CMorvaneDlg(CWnd* pParent, winsock::SOCKET sock,
                reception::ReceiveOne receive = reception::SocketReceive());

    // Why the socket could not be opened: the system's error number, 0 when
    // it listens. Set before the window runs.
    void SetEndpointError(int error) { m_nEndpointError = error; }

    // What a shown value belongs to, and shares its arrival with: the
    // message (with its sender), or a row.
    using ValuePart = std::optional<reception::Row>;

    // The poll timer: one receive tick per period.
    static constexpr UINT_PTR kPollTimerId = 12345;
    static constexpr UINT kPollPeriodMs = 2000;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

  private:
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HICON OnQueryDragIcon();
    void OnTimer(UINT_PTR nIDEvent);
    void OnStartReceive();
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnContextAbout();

    // The right-click menu at a point of the screen.
    void ShowContextMenu(CPoint screenPoint);

    // When the value's reading arrived, and its whole text when its box cuts
    // it off; empty when neither applies.
    CString ValueToolTip(int control, ValuePart part) const;
    // Each value's description and name, with when its reading arrived.
    void DescribeValues();
    // The message field's description: when the message came and how long
    // ago.
    CString MessageDescription() const;
    // What a screen reader says of the reading a tick has just shown, from
    // the board and arrivals before it: the row it changed, or else the
    // message.
    CString NewReadingText(const ReadingBoard& board, const ArrivalTimes& arrivals) const;

    HICON m_hIcon;
    // Not initialised here: the tick zero-fills it before every receive.
    std::array<char, reception::kRecvBufSize> m_szRecvBuf;
    winsock::SOCKET m_sock;
    reception::ReceiveOne m_receive;
    ReadingBoard m_board;
    ArrivalTimes m_arrivals;
    int m_nEndpointError = 0;
};
