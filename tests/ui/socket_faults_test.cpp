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
#include "tests/support/faulty_sockets.h"
#include "tests/support/loopback.h"
#include "tests/support/main_window_bench.h"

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

class FaultySocketWindow : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultySocketWindow, StaysUpShowsNothingAndGoesOnPolling) {
    FaultySocket faulty;
    ASSERT_NO_FATAL_FAILURE(GetParam().make(faulty, kReading));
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

INSTANTIATE_TEST_SUITE_P(Sockets, FaultySocketWindow, testing::ValuesIn(FaultCases()), CaseName());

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
