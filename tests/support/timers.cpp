/*
 * Finds a timer by its id as object name and expires it with a direct event, so its timeout is
 * handled before Fire returns.
 */
#include "timers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTimerEvent>

QTimer* WindowTimer(const QWidget& window, UINT_PTR id) {
    return window.findChild<QTimer*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void Fire(QTimer& timer) {
    // QTimer ignores an event that carries another timer's id.
    QTimerEvent expiry(timer.timerId());
    QCoreApplication::sendEvent(&timer, &expiry);
}

void FireTimer(const QWidget& window, UINT_PTR id) {
    QTimer* timer = WindowTimer(window, id);
    ASSERT_NE(timer, nullptr) << "no timer " << id;
    Fire(*timer);
}
