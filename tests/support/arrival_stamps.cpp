#include "arrival_stamps.h"

#include <sys/socket.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "framework/base/winsock.h"
#include "tests/support/loopback.h"

namespace {

// A stamping socket on 127.0.0.1 that sends to itself.
class StampProbe {
  public:
    StampProbe() {
        winsock::bind(m_sock, loopback::Address(0));
        winsock::setsockopt(m_sock, SOL_SOCKET, SO_TIMESTAMP, 1);
    }
    ~StampProbe() { winsock::closesocket(m_sock); }
    StampProbe(const StampProbe&) = delete;
    StampProbe& operator=(const StampProbe&) = delete;

    // Whether a datagram that waits a little is stamped before that wait.
    bool StampsOnArrival() const {
        if (!m_sender.SendTo(loopback::LocalPort(m_sock), "probe") ||
            !loopback::WaitReadable(m_sock)) {
            return false;
        }
        const auto arrived = std::chrono::system_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::array<char, 8> buffer{};
        sockaddr_in from{};
        std::optional<winsock::ArrivalTime> stamp;
        return winsock::recvfrom(m_sock, buffer, from, stamp) > 0 && stamp && *stamp <= arrived;
    }

  private:
    winsock::SOCKET m_sock = winsock::socket(AF_INET, SOCK_DGRAM, 0);
    loopback::Sender m_sender;
};

}  // namespace

void KeepArrivalStampsOn() {
    // Open until the process ends: stamping stays on however the tests open
    // and close their sockets.
    static const StampProbe probe;
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (probe.StampsOnArrival()) {
            return;
        }
    }
    ADD_FAILURE() << "the system never stamped a datagram on its arrival";
}
