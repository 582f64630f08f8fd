#include "app/morvane_app.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <string>

#include "tests/support/modal_loop.h"
#include "tests/support/watchdog.h"

namespace {

// The lowest descriptor number that is free: under a limit of that many the
// next socket finds none.
int LowestFree() {
    int fd = 0;
    while (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
        ++fd;
    }
    return fd;
}

// A socket that cannot be made for lack of descriptors is no port that is
// taken: the program cannot start. It says so on one line and opens no
// window.
TEST(LackOfResources, NoSocketEndsTheStartWithOneLine) {
    CMorvaneApp app;
    const Watchdog watchdog;
    const NoModalOpens noWindow;
    testing::internal::CaptureStderr();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit tight{static_cast<rlim_t>(LowestFree()), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    const bool ran = app.InitInstance();
    setrlimit(RLIMIT_NOFILE, &limit);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ran);
    EXPECT_EQ(err, std::string(program_invocation_short_name) +
                       ": UDP port 50001 could not be opened: Too many open files\n");
}

}  // namespace
