/*
 * Puts the title on the About dialog after the base class has initialised it, leaving data
 * exchange and messages to CDialog.
 */
#include "about_dlg.h"

#include "res/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(u"Morvanetic");
    return true;
}

const MessageMap* CAboutDlg::GetMessageMap() const {
    static const MessageMap kMap{CDialog::GetMessageMap(), {}};
    return &kMap;
}
