#pragma once

#include <memory>

#include "icon.h"

class CWnd;
class QPainter;

// A device context: where a window's own painting goes.
class CDC {
  public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    CDC* GetSafeHdc() { return this; }
    // At the system icon size, its top left corner at x, y.
    bool DrawIcon(int x, int y, HICON hIcon);
    // The window's background colour over the whole window.
    void FillBackground();

  protected:
    CDC(CWnd* pWnd);
    ~CDC();

    CWnd* m_pWnd;
    std::unique_ptr<QPainter> m_painter;
};

using HDC = CDC*;

// The device context of one WM_PAINT; only valid inside its handler.
class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* pWnd) : CDC(pWnd) {}
};
