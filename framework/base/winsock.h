#pragma once

#include <netinet/in.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <span>
#include <string>

// The socket calls of the reception endpoint, on POSIX sockets, with the
// result contract the program relies on. No library start or clean-up is
// needed on this platform.
namespace winsock {

using SOCKET = int;
inline constexpr SOCKET INVALID_SOCKET = -1;
inline constexpr int SOCKET_ERROR = -1;

// When the system received a datagram.
using ArrivalTime = std::chrono::system_clock::time_point;

SOCKET socket(int af, int type, int protocol);
int bind(SOCKET s, const sockaddr_in& local);
// An integer option, such as SO_TIMESTAMP at SOL_SOCKET, which has the system
// stamp each datagram with the time it arrived.
int setsockopt(SOCKET s, int level, int optname, int value);
// Only FIONBIO is supported: *argp != 0 makes the socket non-blocking.
int ioctlsocket(SOCKET s, unsigned long cmd, unsigned long* argp);
// Takes one datagram. Returns its length (0 for an empty one), or
// SOCKET_ERROR when nothing waits, on any error, and for a datagram longer
// than the buffer, which is consumed and lost.
int recvfrom(SOCKET s, std::span<char> buffer, sockaddr_in& from);
// The same, and the system's arrival stamp of the datagram it returns when
// the socket asks for stamps (SO_TIMESTAMP); nullopt otherwise. The system
// starts stamping on arrival a moment after the first socket asks; a datagram
// that came before carries the time it was received.
int recvfrom(SOCKET s, std::span<char> buffer, sockaddr_in& from,
             std::optional<ArrivalTime>& arrival);
// Dotted decimal notation.
std::string inet_ntoa(in_addr address);
int closesocket(SOCKET s);
// Why the last call above failed: the system's error number.
inline int WSAGetLastError() {
    return errno;
}

}  // namespace winsock
