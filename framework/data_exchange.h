#pragma once

#include "framework/base/cstring.h"
#include "win_types.h"

class CWnd;

// One run of a window's data exchange, in one direction. The first read that
// fails in the save direction tells the user, puts the focus on its control
// and stops the run: every later call does nothing.
class CDataExchange {
  public:
    CDataExchange(CWnd* pDlgWnd, bool bSaveAndValidate);

    CWnd* const m_pDlgWnd;
    const bool m_bSaveAndValidate;

    bool Failed() const { return m_failed; }

    // The layer's side of DDX_Text and DDV_MaxChars.
    CString ControlText(int nIDC);
    void SetControlText(int nIDC, const CString& text);
    void SetTextLimit(int nIDC, int nChars);
    // Tells the user, moves the focus to the control and stops the run.
    void Fail(int nIDC, const CString& message);

  private:
    bool m_failed = false;
};

// Text as it is; integers as "%d"; reals as "%.*g" with 15 digits, with a
// full stop whatever the locale. Reading back, a number must be the whole
// text, less surrounding white space.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// Follows the DDX_Text of the same control: the control's input limit when
// displaying, a check of the length when reading back.
void DDV_MaxChars(CDataExchange* pDX, int nIDC, const CString& value, int nChars);
