#include "winsock.h"

#include <arpa/inet.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstddef>

namespace winsock {

namespace {

bool IsValid(SOCKET s) {
    return s >= 0;
}

}  // namespace

SOCKET socket(int af, int type, int protocol) {
    // No child process that a library may start is to inherit the socket.
    const int s = ::socket(af, type | SOCK_CLOEXEC, protocol);
    return s < 0 ? INVALID_SOCKET : s;
}

int bind(SOCKET s, const sockaddr_in& local) {
    if (!IsValid(s)) {
        return SOCKET_ERROR;
    }
    return ::bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 ? 0
                                                                                   : SOCKET_ERROR;
}

int ioctlsocket(SOCKET s, unsigned long cmd, unsigned long* argp) {
    if (!IsValid(s) || cmd != static_cast<unsigned long>(FIONBIO) || argp == nullptr) {
        return SOCKET_ERROR;
    }
    int nonBlocking = *argp != 0 ? 1 : 0;
    return ::ioctl(s, FIONBIO, &nonBlocking) == 0 ? 0 : SOCKET_ERROR;
}

int recvfrom(SOCKET s, std::span<char> buffer, sockaddr_in& from) {
    if (!IsValid(s)) {
        return SOCKET_ERROR;
    }
    const std::size_t size = std::min(buffer.size(), static_cast<std::size_t>(INT_MAX));
    const auto receive = [&] {
        socklen_t length = sizeof from;
        // With MSG_TRUNC the result is the datagram's whole length, however
        // much of it fitted. Whether this waits is the socket's mode, as set
        // by ioctlsocket.
        return ::recvfrom(s, buffer.data(), size, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from),
                          &length);
    };
    ssize_t received = receive();
    if (received < 0 && errno == EINTR) {
        received = receive();
    }
    if (received < 0) {
        return SOCKET_ERROR;
    }
    if (static_cast<std::size_t>(received) > size) {
        // Too long for the buffer: the kernel has dropped the rest, and a
        // part of a datagram is no datagram.
        errno = EMSGSIZE;
        return SOCKET_ERROR;
    }
    return static_cast<int>(received);
}

std::string inet_ntoa(in_addr address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    if (::inet_ntop(AF_INET, &address, text.data(), text.size()) == nullptr) {
        return {};
    }
    return text.data();
}

int closesocket(SOCKET s) {
    if (!IsValid(s)) {
        return SOCKET_ERROR;
    }
    // Not retried on EINTR: on Linux the descriptor is gone either way.
    return ::close(s) == 0 ? 0 : SOCKET_ERROR;
}

}  // namespace winsock
