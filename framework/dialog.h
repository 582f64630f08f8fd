#pragma once

#include "wnd.h"

class DialogWidget;

// A dialog built from a dialog template of the resources and run modally.
class CDialog : public CWnd {
  public:
    // The owner is pParent, or, when it is nullptr, the window active when
    // DoModal runs (none for the first window).
    explicit CDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CDialog() override;

    // Creates the window, runs it until EndDialog, destroys it, and returns
    // the result given to EndDialog: IDOK or IDCANCEL. -1 when the template
    // does not exist.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Whether any dialog has been run in this process: a start-up that ends
    // before one did has failed, and told the user why.
    static bool AnyHasRun();

  protected:
    // Runs the exchange in the display direction. Returning true gives the
    // focus to the first control with a tab stop.
    virtual bool OnInitDialog();
    // OK, Enter: the save direction, then the end with IDOK when it went
    // through.
    virtual void OnOK();
    // Esc, the close box: the end with IDCANCEL, without exchange.
    virtual void OnCancel();

    const MessageMap* GetMessageMap() const override;

  private:
    friend class DialogWidget;

    UINT m_nIDTemplate;
    CWnd* m_pParent;
};
