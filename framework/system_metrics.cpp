/*
 * Answers both icon measures with the style's one large icon size, other indices with 0.
 */
#include "system_metrics.h"

#include <QApplication>
#include <QStyle>

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
        case SM_CXICON:
        case SM_CYICON:
            return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
        default:
            return 0;
    }
}
