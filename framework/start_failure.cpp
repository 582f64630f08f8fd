/*
 * Joins the pieces in a fixed stack buffer and hands them to one write call, past stdio.
 */
#include "start_failure.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

void ReportStartFailure(std::string_view what) {
    std::array<char, 512> line;
    const std::string_view name = program_invocation_short_name;
    std::size_t length = 0;
    for (const std::string_view piece : {name, std::string_view(": "), what}) {
        // One byte stays free for the newline: the pieces share 511, and what exceeds them is cut
        // off.
        const std::size_t n = std::min(piece.size(), line.size() - 1 - length);
        std::memcpy(line.data() + length, piece.data(), n);
        length += n;
    }
    line[length++] = '\n';
    // Nothing is to be done when even this cannot be written.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), length);
}
