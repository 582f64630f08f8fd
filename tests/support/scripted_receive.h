#pragma once

#include <netinet/in.h>

#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "reception/tick.h"

// A receive that a test scripts, handed to the tick or the window in place of
// the socket's own: each call takes the next step, oldest first; once the
// script is done, the socket's own receive answers.
class ReceiveScript {
  public:
    // A datagram as the socket would give it: one longer than the buffer is
    // consumed and lost.
    struct Datagram {
        std::string bytes;
        in_addr_t from = INADDR_LOOPBACK;  // host byte order
        std::optional<winsock::ArrivalTime> arrival;
    };
    // A failed call: it returns `result` with errno `error`, and writes into
    // the buffer, the sender and the arrival all the same, as a failed call may.
    struct Failure {
        int result;
        int error;
    };

    ReceiveScript() = default;
    ReceiveScript(const ReceiveScript&) = delete;
    ReceiveScript& operator=(const ReceiveScript&) = delete;

    void Deliver(Datagram datagram) { m_steps.emplace_back(std::move(datagram)); }
    void Fail(Failure failure) { m_steps.emplace_back(failure); }

    bool Done() const { return m_steps.empty(); }

    // The receive to hand over; it refers to this script, which must outlive it.
    reception::ReceiveOne Receive();

  private:
    int Next(winsock::SOCKET s, std::span<char> buffer, sockaddr_in& from,
             std::optional<winsock::ArrivalTime>& arrival);

    std::deque<std::variant<Datagram, Failure>> m_steps;
};
