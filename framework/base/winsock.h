#pragma once

#include <netinet/in.h>

#include <span>
#include <string>

// The socket calls of the reception endpoint, on POSIX sockets, with the
// result contract the program relies on. No library start or clean-up is
// needed on this platform.
namespace winsock {

using SOCKET = int;
inline constexpr SOCKET INVALID_SOCKET = -1;
inline constexpr int SOCKET_ERROR = -1;

SOCKET socket(int af, int type, int protocol);
int bind(SOCKET s, const sockaddr_in& local);
// Only FIONBIO is supported: *argp != 0 makes the socket non-blocking.
int ioctlsocket(SOCKET s, unsigned long cmd, unsigned long* argp);
// Takes one datagram. Returns its length (0 for an empty one), or
// SOCKET_ERROR when nothing waits, on any error, and for a datagram longer
// than the buffer, which is consumed and lost.
int recvfrom(SOCKET s, std::span<char> buffer, sockaddr_in& from);
// Dotted decimal notation.
std::string inet_ntoa(in_addr address);
int closesocket(SOCKET s);

}  // namespace winsock
