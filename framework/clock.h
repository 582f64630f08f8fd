#pragma once

#include <chrono>

// The time now, from the system clock. In a file of its own, so that a test
// executable can link a clock it sets in its place.
std::chrono::system_clock::time_point CurrentTime();
