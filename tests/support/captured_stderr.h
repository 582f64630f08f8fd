#pragma once

#include <string>

// What the process writes to standard error while this object lives; it is
// not passed on.
class CapturedStderr {
  public:
    CapturedStderr();
    ~CapturedStderr();
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    // Everything written so far.
    std::string Text() const;

  private:
    int m_file = -1;
    int m_saved = -1;
};
