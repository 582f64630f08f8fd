#include "reception/tick.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "framework/base/codepage.h"
#include "tests/support/arrival_stamps.h"
#include "tests/support/cstring_printer.h"
#include "tests/support/process_locale.h"
#include "tests/support/scoped_endpoint.h"

namespace reception {
namespace {

using namespace std::string_literals;

bool SameBoard(const ReadingBoard& a, const ReadingBoard& b) {
    return a.m_strMessage == b.m_strMessage && a.m_strSender == b.m_strSender &&
           a.m_nPlace1 == b.m_nPlace1 && a.m_nPlace2 == b.m_nPlace2 && a.m_nPlace3 == b.m_nPlace3 &&
           a.m_dTemp1 == b.m_dTemp1 && a.m_dTemp2 == b.m_dTemp2 && a.m_dTemp3 == b.m_dTemp3 &&
           a.m_dHumid1 == b.m_dHumid1 && a.m_dHumid2 == b.m_dHumid2 && a.m_dHumid3 == b.m_dHumid3 &&
           a.m_strTime1 == b.m_strTime1 && a.m_strTime2 == b.m_strTime2 &&
           a.m_strTime3 == b.m_strTime3;
}

struct RowValues {
    int place;
    double temp;
    double humid;
    std::string time;
};

RowValues RowOf(const ReadingBoard& board, int row) {
    switch (row) {
        case 1:
            return {board.m_nPlace1, board.m_dTemp1, board.m_dHumid1, board.m_strTime1.ToUtf8()};
        case 2:
            return {board.m_nPlace2, board.m_dTemp2, board.m_dHumid2, board.m_strTime2.ToUtf8()};
        default:
            return {board.m_nPlace3, board.m_dTemp3, board.m_dHumid3, board.m_strTime3.ToUtf8()};
    }
}

void ExpectRow(const ReadingBoard& board, int row, const RowValues& expected) {
    const RowValues actual = RowOf(board, row);
    EXPECT_EQ(actual.place, expected.place) << "row " << row;
    EXPECT_EQ(actual.temp, expected.temp) << "row " << row;
    EXPECT_EQ(actual.humid, expected.humid) << "row " << row;
    EXPECT_EQ(actual.time, expected.time) << "row " << row;
}

void ExpectRowUntouched(const ReadingBoard& board, int row) {
    ExpectRow(board, row, {0, 0.0, 0.0, ""});
}

// An endpoint on a port of the kernel's choosing, a sender on 127.0.0.1, and
// the window's board and receive buffer.
class ReceiveTick : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(endpoint.Port(), 0);
        ASSERT_TRUE(sender.IsOpen());
    }

    void Send(std::string_view payload) {
        ASSERT_TRUE(sender.SendTo(endpoint.Port(), payload));
        ASSERT_TRUE(loopback::WaitReadable(endpoint.get()));
    }

    bool Tick() { return RunReceiveTick(board, endpoint.get(), recvBuf); }

    ScopedEndpoint endpoint{0};
    loopback::Sender sender;
    ReadingBoard board;
    std::array<char, kRecvBufSize> recvBuf{};
};

TEST_F(ReceiveTick, NothingWaitingLeavesTheBoardAsItWas) {
    EXPECT_FALSE(Tick());
    EXPECT_TRUE(SameBoard(board, ReadingBoard{}));
}

TEST_F(ReceiveTick, ReadingFillsMessageSenderAndItsRowOnly) {
    Send("1000,23.5,45,10:15");
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage, CString(u"1000,23.5,45,10:15"));
    EXPECT_EQ(board.m_strSender, CString(u"127.0.0.1"));
    ExpectRow(board, 1, {1000, 23.5, 45, "10:15"});
    ExpectRowUntouched(board, 2);
    ExpectRowUntouched(board, 3);
}

TEST_F(ReceiveTick, SenderIsThatOfEachDatagram) {
    const loopback::Sender other(INADDR_LOOPBACK + 1);
    ASSERT_TRUE(other.IsOpen());
    const struct {
        const loopback::Sender* from;
        const char16_t* address;
    } steps[] = {{&sender, u"127.0.0.1"}, {&other, u"127.0.0.2"}, {&sender, u"127.0.0.1"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(step.from->SendTo(endpoint.Port(), "1000,1,2,3"));
        ASSERT_TRUE(loopback::WaitReadable(endpoint.get()));
        ASSERT_TRUE(Tick());
        EXPECT_EQ(board.m_strSender, CString(step.address));
    }
}

TEST_F(ReceiveTick, EachRowKeepsItsLastReading) {
    const struct {
        std::string_view text;
        int row;
        RowValues values;
    } steps[] = {
        {"1000,1,2,a", 1, {1000, 1, 2, "a"}},
        {"1000,3,4,b", 1, {1000, 3, 4, "b"}},
        {"2000,,18.25,60.5,,09:00:00", 2, {2000, 18.25, 60.5, "09:00:00"}},
        {"3000,-4.5,80", 3, {3000, -4.5, 80, ""}},
        {"4000,5,6,d", 3, {4000, 5, 6, "d"}},
    };
    ReadingBoard expected;
    for (const auto& step : steps) {
        Send(step.text);
        ASSERT_TRUE(Tick()) << step.text;
        // Only the chosen row moves; the other two stay as they were.
        for (int row = 1; row <= 3; ++row) {
            if (row == step.row) {
                ExpectRow(board, row, step.values);
            } else {
                ExpectRow(board, row, RowOf(expected, row));
            }
        }
        EXPECT_EQ(board.m_strMessage.ToUtf8(), step.text);
        expected = board;
    }
    ExpectRow(board, 1, {1000, 3, 4, "b"});
    ExpectRow(board, 3, {4000, 5, 6, "d"});
}

TEST_F(ReceiveTick, QueuedDatagramsComeOutOnePerTickOldestFirst) {
    Send("1000,1,1,first");
    Send("2000,2,2,second");
    Send("3000,3,3,third");
    for (const std::string_view text : {"1000,1,1,first", "2000,2,2,second", "3000,3,3,third"}) {
        ASSERT_TRUE(Tick());
        EXPECT_EQ(board.m_strMessage.ToUtf8(), text);
    }
    EXPECT_FALSE(Tick());
    EXPECT_EQ(board.m_strMessage.ToUtf8(), "3000,3,3,third");
}

TEST_F(ReceiveTick, EmptyAndOversizedDatagramsChangeNothing) {
    Send("2000,20,50,before");
    ASSERT_TRUE(Tick());
    const ReadingBoard before = board;

    for (const std::string& payload :
         {""s, std::string(257, '7'), "1000,1,1," + std::string(300, 'x')}) {
        Send(payload);
        EXPECT_FALSE(Tick()) << payload.size() << " bytes";
        EXPECT_TRUE(SameBoard(board, before)) << payload.size() << " bytes";
    }
    // They were consumed: the next datagram is the one that comes out.
    Send("1000,1,2,after");
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage, CString(u"1000,1,2,after"));
    ExpectRow(board, 1, {1000, 1, 2, "after"});
}

TEST_F(ReceiveTick, EachPartKeepsTheArrivalOfTheDatagramThatLastChangedIt) {
    using std::chrono::system_clock;
    struct Step {
        std::string payload;
        int row;  // 1 to 3; 0 for the message only; -1 for a datagram that changes nothing
        // When it was sent and when it had arrived; the stamp counts whole
        // microseconds.
        std::chrono::time_point<system_clock, std::chrono::microseconds> sent{};
        system_clock::time_point arrived{};
    };
    Step steps[] = {
        {"1000,1,1,a", 1}, {"2000,2,2,b", 2}, {"hello", 0},
        {"", -1},          {"3000,3,3,c", 3}, {"1000,4,4,d", 1},
    };
    KeepArrivalStampsOn();
    // All of them wait in the queue before the first tick.
    for (Step& step : steps) {
        step.sent = std::chrono::floor<std::chrono::microseconds>(system_clock::now());
        Send(step.payload);
        step.arrived = system_clock::now();
    }
    ArrivalTimes arrivals;
    ArrivalTimes expected;
    const auto expectArrivalOf = [](const ArrivalTimes::Time& time, const Step& step) {
        ASSERT_NE(time, std::nullopt);
        EXPECT_GE(*time, step.sent);
        EXPECT_LE(*time, step.arrived) << "stamped later than it arrived";
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.payload);
        EXPECT_EQ(RunReceiveTick(board, endpoint.get(), recvBuf, &arrivals), step.row >= 0);
        if (step.row >= 0) {
            expectArrivalOf(arrivals.message, step);
            expected.message = arrivals.message;
        }
        if (step.row > 0) {
            const auto index = static_cast<std::size_t>(step.row - 1);
            expectArrivalOf(arrivals.rows[index], step);
            expected.rows[index] = arrivals.rows[index];
        }
        // The parts this datagram did not change keep their times.
        EXPECT_EQ(arrivals.message, expected.message);
        EXPECT_EQ(arrivals.rows, expected.rows);
    }
}

TEST_F(ReceiveTick, FullBufferKeepsItsFirst255Bytes) {
    // A time that runs to the end of a 256-byte datagram.
    const std::string head = "1000,1,2,";
    const std::string payload = head + std::string(256 - head.size(), 't');
    ASSERT_EQ(payload.size(), kRecvBufSize);
    Send(payload);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage.GetLength(), 255);
    EXPECT_EQ(board.m_strMessage.ToUtf8(), payload.substr(0, 255));
    ExpectRow(board, 1, {1000, 1, 2, std::string(255 - head.size(), 't')});

    // One byte shorter, nothing is lost.
    Send(payload.substr(0, 255));
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage.ToUtf8(), payload.substr(0, 255));
}

TEST_F(ReceiveTick, ZeroByteEndsTheText) {
    Send("2000,1,2,t\0,3000,9,9"s);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage, CString(u"2000,1,2,t"));
    ExpectRow(board, 2, {2000, 1, 2, "t"});
    ExpectRowUntouched(board, 3);
}

TEST_F(ReceiveTick, TextWithoutAReadingShowsAsMessageOnly) {
    // A zero first byte makes the text empty; it still has a sender.
    for (const std::string& payload : {"1000,23.5"s, ",,,,"s, "hello"s, "\0001000,1,2,3"s}) {
        Send(payload);
        EXPECT_TRUE(Tick());
        EXPECT_EQ(board.m_strMessage.ToUtf8(), payload.substr(0, payload.find('\0')));
        EXPECT_EQ(board.m_strSender, CString(u"127.0.0.1"));
        for (int row = 1; row <= 3; ++row) {
            ExpectRowUntouched(board, row);
        }
    }
    // And reception goes on.
    Send("3000,1,2,3");
    EXPECT_TRUE(Tick());
    ExpectRow(board, 3, {3000, 1, 2, "3"});
}

TEST_F(ReceiveTick, LineEndKeptInMessageAndTime) {
    Send("1000,1,2,10:15\r\n");
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage, CString(u"1000,1,2,10:15\r\n"));
    EXPECT_EQ(board.m_strTime1, CString(u"10:15\r\n"));
}

TEST_F(ReceiveTick, TextConvertsFromTheUsersCharacterSet) {
    // "時刻" in EUC-JP, and a byte that EUC-JP has no character for.
    const ScopedUserLocale locale("ja_JP.EUC-JP");
    ASSERT_TRUE(locale.Applied()) << "`make test` generates ja_JP.EUC-JP";
    Send("1000,1,2,\xbb\xfe\xb9\xef\xff");
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strTime1, CString(u"時刻\uFFFD"));
    EXPECT_EQ(board.m_strMessage, CString(u"1000,1,2,時刻\uFFFD"));
}

// Under TSCII one byte can become up to four characters: the message is the
// longest start of the bytes whose text fits the 255 characters the box
// reads back; the reading is decoded from all of them.
TEST_F(ReceiveTick, MessageIsCutAtAByteWhereItsTextWouldNotFit) {
    const ScopedUserLocale locale("ta_IN.TSCII");
    ASSERT_TRUE(locale.Applied()) << "`make test` generates ta_IN.TSCII";
    const std::string head = "1000,1,2,";
    const std::string payload = head + std::string(255 - head.size(), '\x82');
    const UserCharset& charset = UserCharset::Current();
    ASSERT_EQ(charset.ToText("\x82").GetLength(), 4) << "no longer an expanding byte";
    Send(payload);
    EXPECT_TRUE(Tick());
    // 9 + 61 * 4 = 253 characters fit; one byte more would make 257.
    EXPECT_EQ(board.m_strMessage, charset.ToText(payload.substr(0, head.size() + 61)));
    EXPECT_EQ(board.m_strMessage.GetLength(), 253);
    EXPECT_EQ(board.m_strTime1, charset.ToText(payload.substr(head.size())));
    EXPECT_EQ(board.m_nPlace1, 1000);
}

TEST(ReceiveTickWithoutSocket, IsAnEmptyReceive) {
    ReadingBoard board;
    std::array<char, kRecvBufSize> recvBuf{};
    recvBuf.fill('x');
    EXPECT_FALSE(RunReceiveTick(board, winsock::INVALID_SOCKET, recvBuf));
    EXPECT_TRUE(SameBoard(board, ReadingBoard{}));
    // The buffer is cleared before every receive.
    EXPECT_EQ(recvBuf, (std::array<char, kRecvBufSize>{}));
}

}  // namespace
}  // namespace reception
