#pragma once

#include <QTimer>
#include <QWidget>

#include "framework/win_types.h"

// The timers a window's SetTimer made, fired without waiting for them.

// The timer of that id; nullptr when SetTimer never made it.
QTimer* WindowTimer(const QWidget& window, UINT_PTR id);

// One expiry, delivered as the toolkit delivers it, whatever the interval.
void Fire(QTimer& timer);

// Fires the window's timer of that id; fails the test when there is none.
void FireTimer(const QWidget& window, UINT_PTR id);
