#pragma once

#include <cstddef>

#include "framework/base/cstring.h"
#include "message_map.h"
#include "win_types.h"

class CDataExchange;
class QWidget;

// A window of the program: a dialog or one of its controls. It holds the
// widget while the window exists and routes the widget's events through the
// message map.
class CWnd : public CCmdTarget {
  public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void SetWindowText(const CString& text);
    CString GetWindowText() const;

    // Starts a timer whose every expiry reaches OnTimer through the message
    // map; the same identifier again replaces the running timer with a fresh
    // one. Returns the identifier, or 0 when the window does not exist.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);

    // Asks for a repaint of the whole window (nothing here repaints a part).
    // Erasing is the toolkit's own affair, so bErase has no effect.
    void InvalidateRect(std::nullptr_t wholeWindow, bool bErase = true);

    // The display direction (false) writes every bound control from the
    // fields; the save direction (true) reads them back and stops at the
    // first that does not read, after telling the user. Returns whether the
    // exchange went through.
    bool UpdateData(bool bSaveAndValidate = true);

    // The window's widget while it exists, for the layer and its tests.
    QWidget* GetWidget() const { return m_widget; }

  protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    // Default handling of a timer message: nothing.
    void OnTimer(UINT_PTR nIDEvent);

    // A control's command: the map's handler when it has one, else the
    // application's.
    void RouteCommand(UINT id);
    void Attach(QWidget* widget);
    void Detach();

  private:
    friend class CDataExchange;
    QWidget* m_widget = nullptr;
};
