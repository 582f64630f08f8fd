#pragma once

#include <cstdint>

#include "reception/endpoint.h"
#include "tests/support/loopback.h"

// An endpoint that closes at the end of its scope.
class ScopedEndpoint {
  public:
    explicit ScopedEndpoint(std::uint16_t port) : m_sock(reception::OpenEndpoint(port, m_error)) {}
    ~ScopedEndpoint() { reception::CloseEndpoint(m_sock); }
    ScopedEndpoint(const ScopedEndpoint&) = delete;
    ScopedEndpoint& operator=(const ScopedEndpoint&) = delete;

    winsock::SOCKET get() const { return m_sock; }
    // 0 when it is not bound.
    std::uint16_t Port() const { return loopback::LocalPort(m_sock); }
    // Why it could not be opened; 0 when it listens.
    int Error() const { return m_error; }

  private:
    // Before the socket: opening it sets this.
    int m_error = 0;
    winsock::SOCKET m_sock;
};
