/*
 * Wraps the Linux socket calls in functions with Winsock's names and results, so that failure
 * comes back as INVALID_SOCKET or SOCKET_ERROR, with the reason for a failed system call in errno.
 * A descriptor comes from socket and is given up with closesocket; in between, the mode set by
 * ioctlsocket decides whether recvfrom waits. Both forms of recvfrom share one body, which also
 * picks up the kernel's arrival time.
 */
#include "winsock.h"

#include <arpa/inet.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>

namespace winsock {

namespace {

bool IsValid(SOCKET s) {
    // Descriptor 0 is a valid one.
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

int setsockopt(SOCKET s, int level, int optname, int value) {
    if (!IsValid(s)) {
        return SOCKET_ERROR;
    }
    return ::setsockopt(s, level, optname, &value, sizeof value) == 0 ? 0 : SOCKET_ERROR;
}

int ioctlsocket(SOCKET s, unsigned long cmd, unsigned long* argp) {
    // FIONBIO is the one command accepted, and `argp` is only read.
    if (!IsValid(s) || cmd != static_cast<unsigned long>(FIONBIO) || argp == nullptr) {
        return SOCKET_ERROR;
    }
    // The kernel reads an int here while `argp` points to an unsigned long, so the value goes
    // through a variable of the right size.
    int nonBlocking = *argp != 0 ? 1 : 0;
    return ::ioctl(s, FIONBIO, &nonBlocking) == 0 ? 0 : SOCKET_ERROR;
}

int recvfrom(SOCKET s, std::span<char> buffer, sockaddr_in& from) {
    std::optional<ArrivalTime> arrival;
    return recvfrom(s, buffer, from, arrival);
}

int recvfrom(SOCKET s, std::span<char> buffer, sockaddr_in& from,
             std::optional<ArrivalTime>& arrival) {
    // Cleared before anything can fail, so that a caller who reuses the variable never sees the
    // time of an earlier datagram.
    arrival.reset();
    if (!IsValid(s)) {
        return SOCKET_ERROR;
    }
    // The cap keeps the byte count within the int that is returned.
    iovec data{.iov_base = buffer.data(),
               .iov_len = std::min(buffer.size(), static_cast<std::size_t>(INT_MAX))};
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    // Room for one timestamp message, aligned because it is read through cmsghdr pointers.
    alignas(cmsghdr) std::array<unsigned char, CMSG_SPACE(sizeof(timeval))> control{};
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    // Whether this waits is the socket's mode, as set by ioctlsocket.
    ssize_t received = ::recvmsg(s, &message, 0);
    if (received < 0 && errno == EINTR) {
        received = ::recvmsg(s, &message, 0);
    }
    if (received < 0) {
        return SOCKET_ERROR;
    }
    if ((message.msg_flags & MSG_TRUNC) != 0) {
        // Too long for the buffer: the kernel has dropped the rest, and a
        // part of a datagram is no datagram.
        errno = EMSGSIZE;
        return SOCKET_ERROR;
    }
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
         header = CMSG_NXTHDR(&message, header)) {
        // The kernel attaches this only when SO_TIMESTAMP is set on the socket; without it
        // `arrival` stays empty.
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_TIMESTAMP) {
            timeval stamp{};
            // Copied out because CMSG_DATA need not be aligned for a timeval.
            std::memcpy(&stamp, CMSG_DATA(header), sizeof stamp);
            arrival = ArrivalTime(std::chrono::duration_cast<ArrivalTime::duration>(
                std::chrono::seconds(stamp.tv_sec) + std::chrono::microseconds(stamp.tv_usec)));
        }
    }
    // On a datagram socket 0 is an empty datagram, not an end of input.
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
