#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDialog>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/loopback.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/scoped_endpoint.h"

// Sockets that never deliver and receives that fail: the window stays up,
// shows nothing new and goes on polling.
namespace main_window {
namespace {

constexpr std::string_view kReading = "1000,23.5,45,10:15";
constexpr int kTicks = 3;

void ExpectUpShowingNothingAndPolling(QDialog& dialog) {
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ShownTexts(dialog), OpeningTexts());
    const QTimer* timer = PollTimer(dialog);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive()) << "the window stopped polling";
}

// A socket handle that never delivers a reading, and the descriptors it needs
// open, closed at the end.
class FaultySocket {
  public:
    FaultySocket() = default;
    ~FaultySocket() {
        for (const int fd : m_open) {
            ::close(fd);
        }
    }
    FaultySocket(const FaultySocket&) = delete;
    FaultySocket& operator=(const FaultySocket&) = delete;

    int Keep(int fd) {
        m_open.push_back(fd);
        return fd;
    }

    winsock::SOCKET sock = winsock::INVALID_SOCKET;
    // Where a sender would send this window's readings; 0 for nowhere.
    std::uint16_t port = 0;
    // The socket that gets them instead, if one does.
    int receiver = -1;

  private:
    std::vector<int> m_open;
};

struct FaultCase {
    const char* name;
    std::function<void(FaultySocket&)> make;
};

void PrintTo(const FaultCase& tested, std::ostream* os) {
    *os << tested.name;
}

const FaultCase kFaultCases[] = {
    {"NeverOpened", [](FaultySocket&) {}},
    // A number far above the lowest free one, so nothing opened meanwhile
    // takes it.
    {"Closed",
     [](FaultySocket& faulty) {
         const ScopedEndpoint endpoint(0);
         faulty.sock = ::fcntl(endpoint.get(), F_DUPFD_CLOEXEC, 1000);
         ASSERT_GE(faulty.sock, 1000);
         ::close(faulty.sock);
     }},
    // A reading waits in the pipe: reading the descriptor as a file would
    // show it.
    {"NotASocket",
     [](FaultySocket& faulty) {
         int ends[2];
         ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
         faulty.sock = faulty.Keep(ends[0]);
         faulty.Keep(ends[1]);
         ASSERT_EQ(::write(ends[1], kReading.data(), kReading.size()),
                   static_cast<ssize_t>(kReading.size()));
     }},
    // Connected to a port where nobody listens, after a datagram to it: the
    // refusal waits on the socket as its pending error.
    {"RefusedByThePeer",
     [](FaultySocket& faulty) {
         std::uint16_t closedPort = 0;
         {
             const ScopedEndpoint gone(0);
             closedPort = gone.Port();
         }
         faulty.sock = faulty.Keep(reception::OpenEndpoint(0));
         const sockaddr_in peer = loopback::Address(closedPort);
         ASSERT_EQ(::connect(faulty.sock, reinterpret_cast<const sockaddr*>(&peer), sizeof peer),
                   0);
         ASSERT_EQ(::send(faulty.sock, "x", 1, 0), 1);
         pollfd entry{.fd = faulty.sock, .events = POLLIN, .revents = 0};
         ASSERT_EQ(::poll(&entry, 1, 1000), 1);
         ASSERT_NE(entry.revents & POLLERR, 0) << "no refusal is pending";
         faulty.port = loopback::LocalPort(faulty.sock);
     }},
    // Another socket holds the port, so this one is left unbound.
    {"PortTakenByAnotherSocket",
     [](FaultySocket& faulty) {
         faulty.receiver = faulty.Keep(reception::OpenEndpoint(0));
         faulty.port = loopback::LocalPort(faulty.receiver);
         ASSERT_NE(faulty.port, 0);
         faulty.sock = faulty.Keep(reception::OpenEndpoint(faulty.port));
         ASSERT_EQ(loopback::LocalPort(faulty.sock), 0) << "the port was not taken";
     }},
};

class FaultySocketWindow : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultySocketWindow, StaysUpShowsNothingAndGoesOnPolling) {
    FaultySocket faulty;
    ASSERT_NO_FATAL_FAILURE(GetParam().make(faulty));
    Bench bench(faulty.sock);
    bench.Run([&](QDialog& dialog) {
        bench.Start();
        if (faulty.port != 0) {
            ASSERT_TRUE(bench.Loopback().Sender().SendTo(faulty.port, kReading));
        }
        if (faulty.receiver >= 0) {
            ASSERT_TRUE(loopback::WaitReadable(faulty.receiver)) << "the reading went nowhere";
        }
        for (int tick = 0; tick < kTicks; ++tick) {
            bench.Tick();
            ExpectUpShowingNothingAndPolling(dialog);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Sockets, FaultySocketWindow, testing::ValuesIn(kFaultCases), CaseName());

using Failure = ReceiveScript::Failure;

TEST(FailingReceives, ShowNothingAndTheNextReadingShowsAsSent) {
    // Every error that a receive on a UDP socket can end in here (EWOULDBLOCK
    // is EAGAIN), the truncation of a datagram too long for the buffer, and
    // an empty datagram.
    const std::vector<Failure> failures = {
        {-1, EAGAIN},       {-1, EINTR},        {-1, EBADF},       {-1, ENOTSOCK},
        {-1, ECONNREFUSED}, {-1, EHOSTUNREACH}, {-1, ENETUNREACH}, {-1, ENOMEM},
        {-1, EFAULT},       {-1, EINVAL},       {-1, EMSGSIZE},    {0, 0},
    };
    Bench bench;
    // Written into the buffer by each failure, and never to be shown.
    bench.Send(kReading);
    for (const Failure& failure : failures) {
        bench.Script().Fail(failure);
    }
    bench.Run([&](QDialog& dialog) {
        bench.Start();
        for (const Failure& failure : failures) {
            SCOPED_TRACE(testing::Message()
                         << "result " << failure.result << ", errno " << failure.error);
            bench.Tick();
            ExpectUpShowingNothingAndPolling(dialog);
        }
        ASSERT_TRUE(bench.Script().Done());
        bench.Tick();
        EXPECT_EQ(ControlText(dialog, kMessage), kReading);
        EXPECT_EQ(ControlText(dialog, kSender), "127.0.0.1");
        EXPECT_EQ(ControlText(dialog, IdsOf(Row::One).temp), "23.5");
        EXPECT_EQ(ControlText(dialog, IdsOf(Row::Two).place), "0")
            << "the junk of a failure showed";
    });
}

}  // namespace
}  // namespace main_window
