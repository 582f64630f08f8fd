#pragma once

#include <chrono>

// The clock of the window tests, linked into their executables in place of
// the layer's CurrentTime (framework/clock.cpp): it gives the system's time
// until a test sets it, and from then on the time set.
namespace test_clock {

void Set(std::chrono::system_clock::time_point now);
// Back to the system's time.
void Reset();

}  // namespace test_clock
