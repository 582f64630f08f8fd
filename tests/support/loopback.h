#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <string_view>

// Plain POSIX UDP on 127.0.0.1, for sending datagrams to the endpoint under test.
namespace loopback {

// 127.0.0.1 and the port.
sockaddr_in Address(std::uint16_t port);

// A socket on a loopback address (127.0.0.1 unless told; Linux answers on all
// of 127.0.0.0/8) with a port of the kernel's choosing.
class Sender {
  public:
    explicit Sender(in_addr_t host = INADDR_LOOPBACK);  // host byte order
    ~Sender();
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    std::uint16_t Port() const;
    // Whether the whole payload went out as one datagram.
    bool SendTo(std::uint16_t port, std::string_view payload) const;

  private:
    int m_fd = -1;
};

// The port a socket is bound to; 0 when it is not bound.
std::uint16_t LocalPort(int fd);

// Whether a datagram waits on the socket within the timeout.
bool WaitReadable(int fd, std::chrono::milliseconds timeout = std::chrono::seconds(1));

}  // namespace loopback
