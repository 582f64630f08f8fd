/*
 * Reads the system clock, which can jump when the time is set.
 */
#include "clock.h"

std::chrono::system_clock::time_point CurrentTime() {
    return std::chrono::system_clock::now();
}
