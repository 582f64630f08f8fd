#pragma once

// What a test needs that a distribution's build machine may lack (above all
// a free UDP port 50001): without it the test skips and says why. make test
// sets MORVANETIC_NEEDS_MET=1, and there the same lack fails the test, so
// that nothing hides in CI (as needs.sh does for the test scripts).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace needs {

inline bool AllMet() {
    const char* met = std::getenv("MORVANETIC_NEEDS_MET");
    return met != nullptr && std::string_view(met) == "1";
}

}  // namespace needs

// Ends the test for lack of what the stream names.
#define END_TEST_FOR_LACK_OF(what)                                                  \
    if (::needs::AllMet()) {                                                        \
        GTEST_FAIL() << "this machine lacks " << what << ", which make test needs"; \
    } else                                                                          \
        GTEST_SKIP() << "this machine lacks " << what
