#pragma once

#include <cstdint>

#include "reception/endpoint.h"
#include "tests/support/loopback.h"

// An endpoint that closes at the end of its scope.
class ScopedEndpoint {
  public:
    explicit ScopedEndpoint(std::uint16_t port) : m_sock(reception::OpenEndpoint(port)) {}
    ~ScopedEndpoint() { reception::CloseEndpoint(m_sock); }
    ScopedEndpoint(const ScopedEndpoint&) = delete;
    ScopedEndpoint& operator=(const ScopedEndpoint&) = delete;

    winsock::SOCKET get() const { return m_sock; }
    // 0 when it is not bound.
    std::uint16_t Port() const { return loopback::LocalPort(m_sock); }

  private:
    winsock::SOCKET m_sock;
};
