/*
 * Probes descriptor numbers one at a time with IsOpen, either to fill gaps among the first three
 * or to count free ones below the soft limit.
 */
#include "descriptors.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

bool IsOpen(int fd) {
    // Only EBADF means that the number is free; any other failure counts as open.
    return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

}  // namespace

bool OpenStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // The lowest free number is the one that is closed.
        if (!IsOpen(fd) && open("/dev/null", O_RDWR) != fd) {
            return false;
        }
    }
    return true;
}

long DescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > INT_MAX) {
        return -1;
    }
    return static_cast<long>(limit.rlim_cur);
}

int FreeDescriptors(int enough) {
    const long limit = DescriptorLimit();
    int count = 0;
    // With no limit the walk ends at `enough` free numbers or past INT_MAX.
    for (long fd = 0; count < enough && (limit < 0 || fd < limit) && fd <= INT_MAX; ++fd) {
        if (!IsOpen(static_cast<int>(fd))) {
            ++count;
        }
    }
    return count;
}
