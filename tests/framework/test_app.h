#pragma once

#include "framework/win_app.h"

// The application object of a test executable. It takes the help command
// itself, so a test sees a command reach the application.
class TestApp : public CWinApp {
  public:
    int helpCommands = 0;

  protected:
    const MessageMap* GetMessageMap() const override;

  private:
    void OnHelpCommand() { ++helpCommands; }
};

TestApp& TheTestApp();
