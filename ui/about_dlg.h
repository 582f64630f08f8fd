#pragma once

#include "framework/dialog.h"

// The About box: the program's name, version and rights notice. Run modally
// over the window that is active when it opens.
class CAboutDlg : public CDialog {
  public:
    CAboutDlg();

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
};
