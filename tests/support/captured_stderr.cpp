/*
 * Points descriptor 2 at an in-memory file while the object lives. Flushing before each switch
 * keeps buffered text on its own side of it.
 */
#include "captured_stderr.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

CapturedStderr::CapturedStderr() {
    std::fflush(stderr);
    m_file = memfd_create("captured-stderr", MFD_CLOEXEC);
    m_saved = dup(STDERR_FILENO);
    dup2(m_file, STDERR_FILENO);
}

CapturedStderr::~CapturedStderr() {
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    close(m_file);
}

std::string CapturedStderr::Text() const {
    std::fflush(stderr);
    std::string text;
    char chunk[4096];
    ssize_t n = 0;
    // pread leaves the offset shared with descriptor 2 alone, so later output still appends.
    for (off_t at = 0; (n = pread(m_file, chunk, sizeof chunk, at)) > 0; at += n) {
        text.append(chunk, static_cast<std::size_t>(n));
    }
    return text;
}
