#pragma once

#include <chrono>

#include "framework/base/cstring.h"

// A time as the local date and time to the second, in the short form of the
// user's locale with the seconds added where that form has none:
// "2026/12/22 10:15:02" in Japanese, "12/22/26 10:15:02 AM" in American
// English. Parts of a second are dropped.
CString FormatLocalTime(std::chrono::system_clock::time_point time);

// The time of day alone, to the second, in the user's locale: "10:15:02" in
// Japanese, "10:15:02 AM" in American English.
CString FormatLocalClockTime(std::chrono::system_clock::time_point time);
