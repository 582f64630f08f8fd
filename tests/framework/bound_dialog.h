#pragma once

#include "framework/base/cstring.h"
#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "test_resources.h"

// The test template's dialog with its value controls bound as the program's
// window binds its own: the message (at most 255 characters), the sender,
// and one row's code, temperature, humidity and time.
class BoundDlg : public CDialog {
  public:
    BoundDlg() : CDialog(IDD_TEST) {}

    CString m_strMessage;
    CString m_strSender;
    int m_nPlace = 0;
    double m_dTemp = 0.0;
    double m_dHumid = 0.0;
    CString m_strTime;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_MESSAGE, m_strMessage);
        DDV_MaxChars(pDX, IDC_MESSAGE, m_strMessage, 255);
        DDX_Text(pDX, IDC_SENDER, m_strSender);
        DDX_Text(pDX, IDC_PLACE, m_nPlace);
        DDX_Text(pDX, IDC_TEMP, m_dTemp);
        DDX_Text(pDX, IDC_HUMID, m_dHumid);
        DDX_Text(pDX, IDC_TIME, m_strTime);
    }
};
