#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "tests/support/loopback.h"
#include "tests/support/scoped_endpoint.h"

// An endpoint on a port of the kernel's choosing and a sender on 127.0.0.1:
// what a test of reception sends its datagrams through.
class LoopbackBench {
  public:
    // Fails the test when the endpoint or the sender cannot be opened.
    LoopbackBench();
    LoopbackBench(const LoopbackBench&) = delete;
    LoopbackBench& operator=(const LoopbackBench&) = delete;

    winsock::SOCKET Socket() const { return m_endpoint.get(); }
    std::uint16_t Port() const { return m_endpoint.Port(); }
    const loopback::Sender& Sender() const { return m_sender; }

    // When a datagram arrived, as far as the test can tell: between the
    // start of its sending and the moment it was seen waiting.
    struct Arrival {
        std::chrono::system_clock::time_point earliest;
        std::chrono::system_clock::time_point latest;
    };

    // Sends one datagram from the bench's sender, or from a sender of its
    // own on another loopback address (host byte order), and waits until it
    // waits on the endpoint; fails the test when it does not.
    Arrival Send(std::string_view payload) const { return SendFrom(m_sender, payload); }
    Arrival SendFrom(in_addr_t host, std::string_view payload) const;

    // Sends without waiting for it to arrive; fails the test when it cannot.
    void Post(std::string_view payload) const;

  private:
    Arrival SendFrom(const loopback::Sender& from, std::string_view payload) const;

    ScopedEndpoint m_endpoint{0};
    loopback::Sender m_sender;
};
