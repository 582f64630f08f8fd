#pragma once

#include "framework/win_app.h"

// The application: opens the reception endpoint, runs the main window and
// closes the endpoint again; the program ends when the window closes.
class CMorvaneApp : public CWinApp {
  public:
    CMorvaneApp() = default;

    bool InitInstance() override;

  protected:
    const MessageMap* GetMessageMap() const override;
};
