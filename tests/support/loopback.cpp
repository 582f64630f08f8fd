/*
 * Wraps the POSIX calls so that callers pass ports and hosts in host byte order and the conversion
 * happens here. Failures come back as false, port 0 or a Sender that is not open.
 */
#include "loopback.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback {

sockaddr_in Address(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

Sender::Sender(in_addr_t host) : m_fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the kernel choose a free one.
    sockaddr_in local = Address(0);
    local.sin_addr.s_addr = htonl(host);
    if (IsOpen() && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        ::close(m_fd);
        // Makes IsOpen false, so the destructor does not close the same number twice.
        m_fd = -1;
    }
}

Sender::~Sender() {
    if (IsOpen()) {
        ::close(m_fd);
    }
}

std::uint16_t Sender::Port() const {
    return LocalPort(m_fd);
}

bool Sender::SendTo(std::uint16_t port, std::string_view payload) const {
    const sockaddr_in to = Address(port);
    const ssize_t sent = ::sendto(m_fd, payload.data(), payload.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&to), sizeof to);
    // The sign is tested first because -1 would turn into a huge size; an empty payload counts as
    // sent when sendto returns 0.
    return sent >= 0 && static_cast<std::size_t>(sent) == payload.size();
}

std::uint16_t LocalPort(int fd) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    // An unbound socket passes this call and reports port 0, the same value as a failure.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

bool WaitReadable(int fd, std::chrono::milliseconds timeout) {
    pollfd entry{.fd = fd, .events = POLLIN, .revents = 0};
    // poll also returns 1 for an error alone, so POLLIN is checked separately.
    return ::poll(&entry, 1, static_cast<int>(timeout.count())) == 1 &&
           (entry.revents & POLLIN) != 0;
}

}  // namespace loopback
