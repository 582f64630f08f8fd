/*
 * Answers CurrentTime from one optional shared with Set and Reset: empty means system time, and a
 * set time stands still.
 */
#include "test_clock.h"

#include <optional>

#include "framework/clock.h"

namespace {

std::optional<std::chrono::system_clock::time_point> g_now;

}  // namespace

namespace test_clock {

void Set(std::chrono::system_clock::time_point now) {
    g_now = now;
}

void Reset() {
    g_now.reset();
}

}  // namespace test_clock

std::chrono::system_clock::time_point CurrentTime() {
    return g_now ? *g_now : std::chrono::system_clock::now();
}
