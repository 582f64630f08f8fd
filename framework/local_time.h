#pragma once

#include <chrono>

#include "framework/base/cstring.h"

// A time as the local date and time to the second: the date in numbers with
// a four-digit year, in the order of the user's locale, then the time in the
// locale's short form with the seconds added where that form has none:
// "2026/12/22 10:15:02" in Japanese, "12/22/2026 10:15:02 AM" in American
// English, "2026-12-22 10:15:02" in the C locale. Parts of a second are
// dropped.
CString FormatLocalTime(std::chrono::system_clock::time_point time);

// The time of day alone, to the second, in the user's locale: "10:15:02" in
// Japanese, "10:15:02 AM" in American English.
CString FormatLocalClockTime(std::chrono::system_clock::time_point time);
