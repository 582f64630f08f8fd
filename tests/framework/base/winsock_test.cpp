/*
 * Runs the winsock namespace's socket calls against real UDP sockets on the loopback interface and
 * compares results, error codes and output arguments. The fixture gives each test a fresh
 * non-blocking receiver and a plain sender, both on ports the system picks, so tests don't depend
 * on a fixed port being free. Its Send helper waits until the receiver has something to read,
 * which lets the next recvfrom run without a race. The tests after the fixture's own need no
 * traffic and cover closing, invalid handles and address text.
 */
#include "framework/base/winsock.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "tests/support/arrival_stamps.h"
#include "tests/support/loopback.h"

namespace {

using winsock::INVALID_SOCKET;
using winsock::SOCKET_ERROR;

using loopback::LocalPort;

// A receiver made with the calls under test, on 127.0.0.1, and a plain POSIX
// sender next to it.
class WinsockCalls : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(receiver, INVALID_SOCKET);
        ASSERT_EQ(winsock::bind(receiver, loopback::Address(0)), 0);
        // Without this, the receives that expect nothing to be waiting would block the test for
        // good.
        unsigned long nonBlocking = 1;
        ASSERT_EQ(winsock::ioctlsocket(receiver, FIONBIO, &nonBlocking), 0);
        ASSERT_GE(sender, 0);
        const sockaddr_in local = loopback::Address(0);
        // Binding the sender fixes its address and port before the first datagram, so a test can
        // compare the reported sender with LocalPort(sender).
        ASSERT_EQ(::bind(sender, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    }
    // GoogleTest calls this even when an assertion in SetUp failed, so either handle may be
    // invalid here.
    void TearDown() override {
        winsock::closesocket(receiver);
        ::close(sender);
    }

    // The assertions end only this helper, not the calling test, which runs on after a failed
    // send.
    void Send(std::string_view payload) const {
        const sockaddr_in to = loopback::Address(LocalPort(receiver));
        ASSERT_EQ(::sendto(sender, payload.data(), payload.size(), 0,
                           reinterpret_cast<const sockaddr*>(&to), sizeof to),
                  static_cast<ssize_t>(payload.size()));
        // Returns as soon as a datagram is readable and fails after one second, so a lost datagram
        // can't hang the test.
        pollfd entry{.fd = receiver, .events = POLLIN, .revents = 0};
        ASSERT_EQ(::poll(&entry, 1, 1000), 1);
    }

    winsock::SOCKET receiver = winsock::socket(AF_INET, SOCK_DGRAM, 0);
    int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

TEST_F(WinsockCalls, RecvfromTakesOneDatagramWithItsSender) {
    // Both datagrams are queued before the first receive. A result of 18 rather than 24 shows that
    // the call stops at the datagram's boundary although the buffer has room for both.
    Send("1000,23.5,45,10:15");
    Send("second");

    std::array<char, 64> buffer{};
    sockaddr_in from{};
    ASSERT_EQ(winsock::recvfrom(receiver, buffer, from), 18);
    EXPECT_EQ(std::string_view(buffer.data(), 18), "1000,23.5,45,10:15");
    EXPECT_EQ(from.sin_family, AF_INET);
    EXPECT_EQ(ntohl(from.sin_addr.s_addr), INADDR_LOOPBACK);
    EXPECT_EQ(ntohs(from.sin_port), LocalPort(sender));

    ASSERT_EQ(winsock::recvfrom(receiver, buffer, from), 6);
    EXPECT_EQ(std::string_view(buffer.data(), 6), "second");
}

TEST_F(WinsockCalls, RecvfromResultFollowsDatagramLength) {
    struct Case {
        std::size_t length;
        int result;
    };
    // With 8 bytes of room, a datagram of 8 still fits and one of 9 is the first to fail. An empty
    // datagram gives 0, which is a valid receive and not an error.
    constexpr std::size_t kBuffer = 8;
    const Case cases[] = {
        {0, 0}, {1, 1}, {kBuffer, 8}, {kBuffer + 1, SOCKET_ERROR}, {1000, SOCKET_ERROR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Send(std::string(c.length, 'x'));
        // Marks what follows the datagram under test: if an oversized one left its tail in the
        // queue, the second receive would return that instead of these 4 bytes.
        Send("next");

        std::array<char, kBuffer> buffer{};
        sockaddr_in from{};
        // Cleared so that a value left by an earlier call can't pass for this one's.
        errno = 0;
        EXPECT_EQ(winsock::recvfrom(receiver, buffer, from), c.result);
        if (c.result == SOCKET_ERROR) {
            EXPECT_EQ(errno, EMSGSIZE);
        }
        // The datagram was consumed, whatever its length.
        ASSERT_EQ(winsock::recvfrom(receiver, buffer, from), 4);
        EXPECT_EQ(std::string_view(buffer.data(), 4), "next");
    }
}

TEST_F(WinsockCalls, RecvfromWithNothingWaitingFailsAtOnce) {
    std::array<char, 16> buffer{};
    sockaddr_in from{};
    errno = 0;
    EXPECT_EQ(winsock::recvfrom(receiver, buffer, from), SOCKET_ERROR);
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK) << std::strerror(errno);
}

TEST_F(WinsockCalls, RecvfromGivesTheArrivalStampOnlyWhenTheSocketAsksForIt) {
    using std::chrono::system_clock;
    std::array<char, 8> buffer{};
    sockaddr_in from{};
    // Starts with a value, so finding it empty after the receive proves that the call cleared it.
    std::optional<winsock::ArrivalTime> arrival = system_clock::now();

    Send("plain");
    ASSERT_EQ(winsock::recvfrom(receiver, buffer, from, arrival), 5);
    EXPECT_EQ(arrival, std::nullopt) << "no stamp was asked for";

    ASSERT_EQ(winsock::setsockopt(receiver, SOL_SOCKET, SO_TIMESTAMP, 1), 0);
    KeepArrivalStampsOn();
    // The stamp counts whole microseconds.
    const auto sent = std::chrono::floor<std::chrono::microseconds>(system_clock::now());
    Send("first");
    // Send returns only once the datagram is readable, so this is an upper bound for the stamp. A
    // stamp taken at the receive instead would come at least 20 ms later and break the second
    // comparison.
    const system_clock::time_point arrived = system_clock::now();
    // A receive well after the arrival still gives the arrival.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(winsock::recvfrom(receiver, buffer, from, arrival), 5);
    ASSERT_NE(arrival, std::nullopt);
    EXPECT_GE(*arrival, sent);
    EXPECT_LE(*arrival, arrived);

    // Receives that return no datagram give no stamp either.
    Send(std::string(buffer.size() + 1, 'x'));
    EXPECT_EQ(winsock::recvfrom(receiver, buffer, from, arrival), SOCKET_ERROR);
    EXPECT_EQ(arrival, std::nullopt) << "oversized";
    // The oversized receive left this empty, so it needs a value again for the next check to mean
    // anything.
    arrival = system_clock::now();
    EXPECT_EQ(winsock::recvfrom(receiver, buffer, from, arrival), SOCKET_ERROR);
    EXPECT_EQ(arrival, std::nullopt) << "nothing waiting";
}

TEST_F(WinsockCalls, FionbioSwitchesTheSocketsMode) {
    // Asks the kernel for the descriptor's flags, so the test sees the real mode and not just the
    // call's return value. SetUp has already switched it to non-blocking.
    const auto nonBlocking = [&] { return (::fcntl(receiver, F_GETFL) & O_NONBLOCK) != 0; };
    EXPECT_TRUE(nonBlocking());

    unsigned long off = 0;
    EXPECT_EQ(winsock::ioctlsocket(receiver, FIONBIO, &off), 0);
    EXPECT_FALSE(nonBlocking());

    // Any nonzero value turns the mode on, not only 1.
    unsigned long on = 7;
    // An unsupported command and a null argument are both refused. The socket is in blocking mode
    // here, so a refused call that still acted on the 7 would show in the check after them.
    EXPECT_EQ(winsock::ioctlsocket(receiver, FIONREAD, &on), SOCKET_ERROR);
    EXPECT_EQ(winsock::ioctlsocket(receiver, FIONBIO, nullptr), SOCKET_ERROR);
    EXPECT_FALSE(nonBlocking());
    EXPECT_EQ(winsock::ioctlsocket(receiver, FIONBIO, &on), 0);
    EXPECT_TRUE(nonBlocking());
}

TEST_F(WinsockCalls, SocketIsNotInheritedByChildProcesses) {
    // The flag closes the descriptor on exec, so a program started from this one doesn't hold the
    // port open.
    EXPECT_NE(::fcntl(receiver, F_GETFD) & FD_CLOEXEC, 0);
}

TEST_F(WinsockCalls, BindToATakenPortFailsWithAddressInUse) {
    const winsock::SOCKET second = winsock::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_NE(second, INVALID_SOCKET);
    errno = 0;
    EXPECT_EQ(winsock::bind(second, loopback::Address(LocalPort(receiver))), SOCKET_ERROR);
    // The error code is the POSIX errno value, not a Windows WSA number.
    EXPECT_EQ(winsock::WSAGetLastError(), EADDRINUSE);
    EXPECT_EQ(winsock::closesocket(second), 0);
}

TEST(Winsock, ClosesocketReleasesTheDescriptor) {
    const winsock::SOCKET s = winsock::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_NE(s, INVALID_SOCKET);
    ASSERT_EQ(winsock::closesocket(s), 0);
    errno = 0;
    // Querying a closed descriptor fails with EBADF. This holds as long as nothing opens another
    // descriptor in between, since the system reuses the lowest free number.
    EXPECT_EQ(::fcntl(s, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

TEST(Winsock, CallsOnInvalidSocketFailWithoutTouchingArguments) {
    std::array<char, 16> buffer{};
    buffer.fill('x');
    sockaddr_in from{};
    // A recognisable fill pattern makes any write to the structure visible in the byte comparison
    // below, even a write of zeros.
    std::memset(&from, 0xAB, sizeof from);
    const sockaddr_in fromBefore = from;
    unsigned long nonBlocking = 1;

    EXPECT_EQ(winsock::socket(-1, SOCK_DGRAM, 0), INVALID_SOCKET);
    EXPECT_EQ(winsock::bind(INVALID_SOCKET, loopback::Address(0)), SOCKET_ERROR);
    EXPECT_EQ(winsock::setsockopt(INVALID_SOCKET, SOL_SOCKET, SO_TIMESTAMP, 1), SOCKET_ERROR);
    EXPECT_EQ(winsock::ioctlsocket(INVALID_SOCKET, FIONBIO, &nonBlocking), SOCKET_ERROR);
    EXPECT_EQ(winsock::recvfrom(INVALID_SOCKET, buffer, from), SOCKET_ERROR);
    EXPECT_EQ(winsock::closesocket(INVALID_SOCKET), SOCKET_ERROR);

    EXPECT_EQ(std::string_view(buffer.data(), buffer.size()), std::string(16, 'x'));
    EXPECT_EQ(std::memcmp(&from, &fromBefore, sizeof from), 0);
    EXPECT_EQ(nonBlocking, 1U);
}

TEST(Winsock, InetNtoaGivesDottedDecimal) {
    struct Case {
        std::uint32_t address;
        const char* text;
    };
    const Case cases[] = {
        {INADDR_ANY, "0.0.0.0"},
        {INADDR_LOOPBACK, "127.0.0.1"},
        {0xC0A8010AU, "192.168.1.10"},
        {INADDR_BROADCAST, "255.255.255.255"},
    };
    for (const Case& c : cases) {
        in_addr address{};
        address.s_addr = htonl(c.address);
        EXPECT_EQ(winsock::inet_ntoa(address), c.text);
    }
}

}  // namespace
