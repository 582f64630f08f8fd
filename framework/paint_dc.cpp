/*
 * Draws on a window's widget through a painter held as long as the device context; for a window
 * without a widget there is no painter, and drawing does nothing.
 */
#include "paint_dc.h"

#include <QPainter>
#include <QWidget>

#include "icon_data.h"
#include "system_metrics.h"
#include "wnd.h"

CDC::CDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (QWidget* widget = pWnd->GetWidget()) {
        m_painter = std::make_unique<QPainter>(widget);
    }
}

// Defaulted here, where QPainter is a complete type, as unique_ptr needs to delete it.
CDC::~CDC() = default;

bool CDC::DrawIcon(int x, int y, HICON hIcon) {
    if (m_painter == nullptr || hIcon == nullptr) {
        return false;
    }
    const int width = GetSystemMetrics(SM_CXICON);
    const int height = GetSystemMetrics(SM_CYICON);
    hIcon->icon.paint(m_painter.get(), QRect(x, y, width, height));
    return true;
}

void CDC::FillBackground() {
    if (m_painter == nullptr) {
        return;
    }
    const QWidget* widget = m_pWnd->GetWidget();
    m_painter->fillRect(widget->rect(), widget->palette().window());
}
