#pragma once

#include <cstdint>

#include "framework/base/winsock.h"

namespace reception {

inline constexpr std::uint16_t kReadingPort = 50001;

// UDP on `port` of every local IPv4 address, non-blocking, each datagram
// stamped by the system with the time it arrived. A socket that could not be
// made or bound simply never delivers; openError says why: the system's
// error number of the call that failed, 0 when the endpoint listens. No
// address reuse is asked for, so a port held by another process stays
// theirs.
winsock::SOCKET OpenEndpoint(std::uint16_t port, int& openError);
winsock::SOCKET OpenEndpoint(std::uint16_t port = kReadingPort);
void CloseEndpoint(winsock::SOCKET sock);

}  // namespace reception
