// What one receive tick costs on a real loopback socket, as the window makes
// it (arrival stamps kept, through the receive it was handed): with nothing waiting (the common
// case, every 2 seconds), and with one reading to take beside the bare receive call that takes the
// same datagram, so that the tick's own share shows. Run under the locale the figures are for (make
// bench uses ja_JP.UTF-8).
#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "reception/endpoint.h"
#include "reception/tick.h"

namespace {

constexpr std::string_view kReading = "1000,23.5,45,10:15";
// Datagrams queued at a time, with the clock stopped; a batch keeps the
// stopping and starting out of each receive's figure.
constexpr benchmark::IterationCount kBatch = 64;

void BM_TickNothingWaiting(benchmark::State& state) {
    const winsock::SOCKET sock = reception::OpenEndpoint(0);
    ReadingBoard board;
    ArrivalTimes arrivals;
    std::array<char, reception::kRecvBufSize> recvBuf{};
    const reception::ReceiveOne receive = reception::SocketReceive();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            reception::RunReceiveTick(board, sock, recvBuf, &arrivals, receive));
    }
    reception::CloseEndpoint(sock);
}
BENCHMARK(BM_TickNothingWaiting);

// An endpoint on a free loopback port and a socket that sends it readings.
class Loopback {
  public:
    Loopback() : m_sock(reception::OpenEndpoint(0)), m_sender(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        ::getsockname(m_sock, reinterpret_cast<sockaddr*>(&local), &length);
        m_to.sin_family = AF_INET;
        m_to.sin_port = local.sin_port;
        m_to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    ~Loopback() {
        ::close(m_sender);
        reception::CloseEndpoint(m_sock);
    }
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;

    winsock::SOCKET Endpoint() const { return m_sock; }

    // Queues a batch of readings without the clock running.
    void QueueBatch(benchmark::State& state) const {
        state.PauseTiming();
        for (benchmark::IterationCount i = 0; i < kBatch; ++i) {
            ::sendto(m_sender, kReading.data(), kReading.size(), 0,
                     reinterpret_cast<const sockaddr*>(&m_to), sizeof m_to);
        }
        state.ResumeTiming();
    }

  private:
    winsock::SOCKET m_sock;
    int m_sender;
    sockaddr_in m_to{};
};

// The receive call alone, as the tick makes it and the kernel offers it: a
// recvmsg with room for the arrival stamp, on the endpoint that asks for
// stamps. The floor under a tick.
void BM_RecvmsgBare(benchmark::State& state) {
    const Loopback loopback;
    std::array<char, reception::kRecvBufSize> buffer{};
    while (state.KeepRunningBatch(kBatch)) {
        loopback.QueueBatch(state);
        for (benchmark::IterationCount i = 0; i < kBatch; ++i) {
            sockaddr_in from{};
            iovec data{.iov_base = buffer.data(), .iov_len = buffer.size()};
            alignas(cmsghdr) std::array<unsigned char, CMSG_SPACE(sizeof(timeval))> control;
            msghdr message{};
            message.msg_name = &from;
            message.msg_namelen = sizeof from;
            message.msg_iov = &data;
            message.msg_iovlen = 1;
            message.msg_control = control.data();
            message.msg_controllen = control.size();
            if (::recvmsg(loopback.Endpoint(), &message, 0) < 1 ||
                CMSG_FIRSTHDR(&message) == nullptr) {
                state.SkipWithError("the datagram or its stamp did not come out");
                return;
            }
        }
    }
}
BENCHMARK(BM_RecvmsgBare);

void BM_TickOneReading(benchmark::State& state) {
    const Loopback loopback;
    ReadingBoard board;
    ArrivalTimes arrivals;
    std::array<char, reception::kRecvBufSize> recvBuf{};
    const reception::ReceiveOne receive = reception::SocketReceive();
    while (state.KeepRunningBatch(kBatch)) {
        loopback.QueueBatch(state);
        for (benchmark::IterationCount i = 0; i < kBatch; ++i) {
            if (!reception::RunReceiveTick(board, loopback.Endpoint(), recvBuf, &arrivals,
                                           receive) ||
                !arrivals.message) {
                state.SkipWithError("the datagram did not come out");
                return;
            }
        }
    }
}
BENCHMARK(BM_TickOneReading);

}  // namespace
