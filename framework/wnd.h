#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "framework/base/cstring.h"
#include "geometry.h"
#include "icon.h"
#include "message_map.h"
#include "win_types.h"

class CDataExchange;
class CMenu;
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

    // The window's icon for the title bar and task bar. The big and the small
    // one are shown together: the desktop picks the size it needs. Returns the
    // icon that was set before.
    HICON SetIcon(HICON hIcon, bool bBigIcon);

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
    // exchange went through. An open tooltip of the window's is worked out
    // again after the display direction, so it tells of what now shows.
    bool UpdateData(bool bSaveAndValidate = true);

    // Runs the message's handler now (WM_COMMAND: the command in wParam, as a
    // control's would), or the default handling when the map has none.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The same, once the event loop next turns; dropped if the window is
    // gone by then.
    void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The window menu, for a window whose template asks for one; nullptr
    // otherwise. It lives as long as the window. Reverting is not offered.
    CMenu* GetSystemMenu(bool bRevert);

    bool IsIconic() const;
    // False while a modal window over this one takes its input.
    bool IsWindowEnabled() const;
    void GetClientRect(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;

    // The first nFields comma-separated fields of a control's text are values
    // read from that text, so nothing in them may hide: every invisible
    // character there shows as a stand-in, joiners too. Set before the text.
    void SetControlValueFields(int nIDC, int nFields);
    // What assistive technology reads out for a control besides its text.
    void SetControlDescription(int nIDC, const CString& description);
    // The same, worked out by `text` and kept to the second while the control
    // has the focus (for an age).
    void SetControlLiveDescription(int nIDC, std::function<CString()> text);
    // What assistive technology names a static text by: `meaning`, the whole
    // text it shows and `after` (a unit, when its value came), apart by
    // spaces; nothing while it shows nothing. Each change is told.
    void SetControlMeaning(int nIDC, const CString& meaning, const CString& after = {});
    // The window's own description, which screen readers read as it opens.
    void SetDescription(const CString& description);
    // Has assistive technology say `text` once, as a notification: nothing
    // takes the focus and nothing on screen changes.
    void Announce(const CString& text);
    // A tooltip for a control whose text `text` works out each time the
    // tooltip opens; an empty text opens none. It shows as plain text. A
    // later call for the control replaces it.
    void SetControlToolTip(int nIDC, std::function<CString()> text);
    // The text a control shows; returns its length. Empty for a control that
    // does not exist or shows no text of its own.
    int GetDlgItemText(int nID, CString& rString) const;
    // Whether a control's whole text shows inside its box; true for a
    // control that does not exist.
    bool ControlTextFits(int nIDC) const;

    // End of the class-library calls. For the layer and its tests only, never
    // for ui/ or app/: the toolkit's widgets. The window's widget while it
    // exists.
    QWidget* GetWidget() const { return m_widget; }
    // The widget of one of its controls; nullptr when there is none.
    QWidget* GetControlWidget(int nIDC) const;

  protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // What a message without a handler gets: the icon-erase message fills
    // the background, the window menu's Close closes as the close box does;
    // everything else is ignored.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Default handling of the messages a map may take.
    void OnTimer(UINT_PTR nIDEvent);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    void OnRButtonDown(UINT nFlags, CPoint point);

    // A control's command: the map's handler when it has one, else the
    // application's.
    void RouteCommand(UINT id);
    void Attach(QWidget* widget, std::unique_ptr<CMenu> systemMenu);
    void Detach();

  private:
    QWidget* m_widget = nullptr;
    std::unique_ptr<CMenu> m_systemMenu;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
};
