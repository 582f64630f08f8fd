#pragma once

#include "framework/base/cstring.h"
#include "icon.h"
#include "message_map.h"
#include "win_types.h"

// The application: exactly one, a global object of a class derived from this
// one. The entry routine creates the toolkit's application, runs InitInstance
// and ends the process when it returns, whatever it returns: the program has
// no message loop of its own (see entry.cpp for the status).
class CWinApp : public CCmdTarget {
  public:
    // The name captions the layer's message boxes; without one it is the
    // executable's base file name.
    explicit CWinApp(const char16_t* pszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance();

    HICON LoadIcon(UINT nIDResource) const;
    CString GetAppName() const;

    // The name the desktop knows the program by: its desktop entry's, which
    // gives the window its icon and its place in the task bar on Wayland.
    void SetAppID(const CString& appId);

    // Names where settings would be kept. The program keeps none, so nothing
    // is created.
    void SetRegistryKey(const CString& key);

    // The help command: there is no help to show on this platform.
    void OnHelp();

  private:
    const char16_t* m_pszAppName;
};

// The one application object; nullptr before it is constructed.
CWinApp* AfxGetApp();
