#pragma once

#include <array>

#include "framework/base/winsock.h"
#include "framework/dialog.h"
#include "framework/icon.h"
#include "reception/board.h"
#include "reception/tick.h"

// The main window: shows the reading board and runs the receive tick on its
// poll timer once the start button has been pressed.
class CMorvaneDlg : public CDialog {
  public:
    // The socket is borrowed: the window reads from it and never closes it.
    CMorvaneDlg(CWnd* pParent, winsock::SOCKET sock);

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

  private:
    void OnTimer(UINT_PTR nIDEvent);
    void OnStartReceive();

    HICON m_hIcon;
    // Not initialised here: the tick zero-fills it before every receive.
    std::array<char, reception::kRecvBufSize> m_szRecvBuf;
    winsock::SOCKET m_sock;
    ReadingBoard m_board;
};
