#pragma once

#include "framework/win_app.h"

// The application object of the widget tests, which the window's icon and
// the layer's command routing reach through AfxGetApp. It takes the help
// command itself, so a test sees a command reach the application.
class TestApp : public CWinApp {
  public:
    int helpCommands = 0;

  protected:
    const MessageMap* GetMessageMap() const override;

  private:
    void OnHelpCommand() { ++helpCommands; }
};

TestApp& TheTestApp();
