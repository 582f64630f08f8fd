/*
 * Tests the UDP endpoint on real sockets over the loopback: what it binds to, how it hands out
 * datagrams, and what it reports when the port or the socket cannot be had. Most tests ask for
 * port 0, which lets the system pick a free port, and read the chosen one back, so they do not
 * depend on a fixed number. A plain second socket plays the other program that competes for a
 * port. Receiving never waits, so a test first waits until the datagram is there.
 */
#include "reception/endpoint.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/needs.h"
#include "tests/support/scoped_endpoint.h"

namespace reception {
namespace {

// Takes one datagram; its text, or nullopt for an empty receive.
std::optional<std::string> Receive(winsock::SOCKET sock,
                                   std::optional<winsock::ArrivalTime>* arrival = nullptr) {
    // Larger than the payloads sent in these tests, the longest of which has 25 bytes or so.
    std::array<char, 256> buffer{};
    sockaddr_in from{};
    std::optional<winsock::ArrivalTime> stamp;
    const int received = winsock::recvfrom(sock, buffer, from, stamp);
    if (arrival != nullptr) {
        *arrival = stamp;
    }
    // Only a negative result is an empty receive; a datagram of zero bytes would come back as an
    // empty string.
    if (received < 0) {
        return std::nullopt;
    }
    return std::string(buffer.data(), static_cast<std::size_t>(received));
}

// Asks the system for the address a socket is bound to. The port in it is in network byte order
// and needs ntohs before use as a number.
sockaddr_in LocalAddress(int fd) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length), 0);
    return local;
}

// A plain socket bound to every local address, as another program would hold
// a port.
class PortHolder {
  public:
    explicit PortHolder(std::uint16_t port) : m_fd(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(port);
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        // A failed bind is recorded, not reported as a test failure, because some tests expect the
        // port to be taken.
        m_bound = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    }
    ~PortHolder() { ::close(m_fd); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;

    bool IsBound() const { return m_bound; }
    int fd() const { return m_fd; }

  private:
    int m_fd;
    bool m_bound = false;
};

TEST(Endpoint, ListensOnEveryLocalAddressWithoutWaiting) {
    const ScopedEndpoint endpoint(0);
    EXPECT_EQ(endpoint.Error(), 0);
    const sockaddr_in local = LocalAddress(endpoint.get());
    EXPECT_EQ(local.sin_family, AF_INET);
    EXPECT_EQ(local.sin_addr.s_addr, htonl(INADDR_ANY));
    EXPECT_NE(local.sin_port, 0);

    int type = 0;
    socklen_t length = sizeof type;
    ASSERT_EQ(::getsockopt(endpoint.get(), SOL_SOCKET, SO_TYPE, &type, &length), 0);
    EXPECT_EQ(type, SOCK_DGRAM);
    EXPECT_NE(::fcntl(endpoint.get(), F_GETFL) & O_NONBLOCK, 0);
    // Nothing waiting: an empty receive, not a wait.
    EXPECT_EQ(Receive(endpoint.get()), std::nullopt);
}

TEST(Endpoint, DeliversQueuedDatagramsOldestFirstFromAnySourcePort) {
    const ScopedEndpoint endpoint(0);
    const loopback::Sender first;
    const loopback::Sender second;
    ASSERT_TRUE(first.IsOpen() && second.IsOpen());
    ASSERT_NE(first.Port(), second.Port());

    ASSERT_TRUE(first.SendTo(endpoint.Port(), "1000,1,1,a"));
    ASSERT_TRUE(second.SendTo(endpoint.Port(), "2000,2,2,b"));
    ASSERT_TRUE(first.SendTo(endpoint.Port(), "3000,3,3,c"));
    ASSERT_TRUE(loopback::WaitReadable(endpoint.get()));
    std::optional<winsock::ArrivalTime> arrival;
    for (const char* payload : {"1000,1,1,a", "2000,2,2,b", "3000,3,3,c"}) {
        EXPECT_EQ(Receive(endpoint.get(), &arrival), payload);
        EXPECT_NE(arrival, std::nullopt) << "the system stamps every datagram: " << payload;
    }
    EXPECT_EQ(Receive(endpoint.get()), std::nullopt);
}

TEST(Endpoint, PortTakenByAnotherProgramNeverDelivers) {
    const PortHolder other(0);
    ASSERT_TRUE(other.IsBound());
    // The system chose this port for the other socket, which keeps holding it until the test ends.
    const std::uint16_t port = ntohs(LocalAddress(other.fd()).sin_port);

    const ScopedEndpoint endpoint(port);
    // The endpoint exists but holds no port: the datagram is the other's.
    EXPECT_NE(endpoint.get(), winsock::INVALID_SOCKET);
    EXPECT_EQ(endpoint.Port(), 0);
    EXPECT_EQ(endpoint.Error(), EADDRINUSE);
    const loopback::Sender sender;
    ASSERT_TRUE(sender.SendTo(port, "1000,23.5,45,10:15"));
    // Waits on the socket that should get the datagram. Once it has arrived there, the empty
    // receive below cannot merely be too early.
    ASSERT_TRUE(loopback::WaitReadable(other.fd()));
    EXPECT_EQ(Receive(endpoint.get()), std::nullopt);
}

TEST(Endpoint, SocketThatCannotBeMadeSaysWhy) {
    // No descriptor left for this process: the lowest free one is the limit.
    const int lowestFree = ::dup(0);
    // dup gives the lowest unused number. If it gave 6, then 0 to 5 are in use, and a limit of 6
    // permits just those, so the next socket fails with EMFILE.
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit saved = limit;
    limit.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    int openError = 0;
    const winsock::SOCKET sock = OpenEndpoint(0, openError);
    // Put back before the results are checked, since anything later that opens a file would fail
    // under the lowered limit. Only the soft limit was changed, so raising it again is allowed.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

    EXPECT_EQ(sock, winsock::INVALID_SOCKET);
    EXPECT_EQ(openError, EMFILE);
}

TEST(Endpoint, HoldsItsPortAgainstLaterPrograms) {
    const ScopedEndpoint endpoint(0);
    ASSERT_NE(endpoint.Port(), 0);
    const PortHolder later(endpoint.Port());
    EXPECT_FALSE(later.IsBound());
}

TEST(Endpoint, CloseReleasesThePort) {
    std::uint16_t port = 0;
    {
        // The inner block ends the endpoint's life, so the port must be free again by the time the
        // next socket binds to it.
        const ScopedEndpoint endpoint(0);
        port = endpoint.Port();
        ASSERT_NE(port, 0);
    }
    const PortHolder next(port);
    EXPECT_TRUE(next.IsBound());
}

// The one test on the program's own port; CTest holds a lock on it for the
// tests of this executable.
TEST(Endpoint, ProgramListensOnPort50001) {
    // The temporary is destroyed at the end of the condition, which closes its socket and frees
    // the port before the endpoint asks for it.
    if (!PortHolder(kReadingPort).IsBound()) {
        END_TEST_FOR_LACK_OF("a free UDP port 50001: another program holds it");
    }
    const ScopedEndpoint endpoint(kReadingPort);
    ASSERT_EQ(endpoint.Port(), 50001);
    const loopback::Sender sender;
    ASSERT_TRUE(sender.SendTo(50001, "2000,18.25,60.5,09:00:00"));
    ASSERT_TRUE(loopback::WaitReadable(endpoint.get()));
    EXPECT_EQ(Receive(endpoint.get()), "2000,18.25,60.5,09:00:00");
}

}  // namespace
}  // namespace reception
