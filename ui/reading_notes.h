#pragma once

#include <chrono>

#include "framework/base/cstring.h"

// What the main window tells beyond its values: when a reading arrived, and
// why none can come. Texts of the resources.

// How long ago, in the largest unit that fits whole: "3分前". A time after
// `now` (the clock was set back) is no time ago.
CString AgeText(std::chrono::system_clock::duration age);

// When a reading arrived and how long before `now`: "受信: 2026/12/22
// 10:15:02（3分前）".
CString ArrivalToolTip(std::chrono::system_clock::time_point arrival,
                       std::chrono::system_clock::time_point now);

// A value's description with when its reading arrived; no age, which a text
// that stays cannot keep true.
CString DescribeWithArrival(const CString& description,
                            std::chrono::system_clock::time_point arrival);

// Why the window shows no readings when its port could not be opened, from
// the system's error number.
CString EndpointFailureText(int error);
