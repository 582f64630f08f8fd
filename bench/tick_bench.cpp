// What one receive tick costs on a real loopback socket: with nothing
// waiting (the common case, every 2 seconds) and with one reading to take.
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "reception/endpoint.h"
#include "reception/tick.h"

namespace {

std::uint16_t LocalPort(int fd) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    return ntohs(local.sin_port);
}

void BM_TickNothingWaiting(benchmark::State& state) {
    const winsock::SOCKET sock = reception::OpenEndpoint(0);
    ReadingBoard board;
    std::array<char, reception::kRecvBufSize> recvBuf{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(reception::RunReceiveTick(board, sock, recvBuf));
    }
    reception::CloseEndpoint(sock);
}
BENCHMARK(BM_TickNothingWaiting);

// Sending is part of the loop: it is what keeps a datagram waiting.
void BM_TickOneReading(benchmark::State& state) {
    const winsock::SOCKET sock = reception::OpenEndpoint(0);
    const int sender = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(LocalPort(sock));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    constexpr std::string_view kReading = "1000,23.5,45,10:15";
    ReadingBoard board;
    std::array<char, reception::kRecvBufSize> recvBuf{};
    for (auto _ : state) {
        ::sendto(sender, kReading.data(), kReading.size(), 0, reinterpret_cast<sockaddr*>(&to),
                 sizeof to);
        if (!reception::RunReceiveTick(board, sock, recvBuf)) {
            state.SkipWithError("the datagram did not come out");
            break;
        }
    }
    ::close(sender);
    reception::CloseEndpoint(sock);
}
BENCHMARK(BM_TickOneReading);

}  // namespace
