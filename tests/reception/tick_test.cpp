#include "reception/tick.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/codepage.h"
#include "tests/support/arrival_stamps.h"
#include "tests/support/board_printer.h"
#include "tests/support/cstring_printer.h"
#include "tests/support/loopback_bench.h"
#include "tests/support/process_locale.h"

namespace reception {
namespace {

using namespace std::string_literals;

void ExpectRow(const ReadingBoard& board, Row row, const RowValues& expected) {
    EXPECT_EQ(ValuesOf(board, row), expected) << "row " << static_cast<int>(row) + 1;
}

void ExpectRowUntouched(const ReadingBoard& board, Row row) {
    ExpectRow(board, row, {});
}

// The loopback bench, and the window's board and receive buffer.
class ReceiveTick : public testing::Test {
  protected:
    void Send(std::string_view payload) { loopback.Send(payload); }

    bool Tick() { return RunReceiveTick(board, loopback.Socket(), recvBuf); }

    LoopbackBench loopback;
    ReadingBoard board;
    std::array<char, kRecvBufSize> recvBuf{};
};

TEST_F(ReceiveTick, NothingWaitingLeavesTheBoardAsItWas) {
    EXPECT_FALSE(Tick());
    EXPECT_EQ(board, ReadingBoard{});
}

TEST_F(ReceiveTick, ReadingFillsMessageSenderAndItsRowOnly) {
    Send("1000,23.5,45,10:15");
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage, CString(u"1000,23.5,45,10:15"));
    EXPECT_EQ(board.m_strSender, CString(u"127.0.0.1"));
    ExpectRow(board, Row::One, {1000, 23.5, 45, u"10:15"});
    ExpectRowUntouched(board, Row::Two);
    ExpectRowUntouched(board, Row::Three);
}

TEST_F(ReceiveTick, SenderIsThatOfEachDatagram) {
    const struct {
        in_addr_t from;
        const char16_t* address;
    } steps[] = {{INADDR_LOOPBACK, u"127.0.0.1"},
                 {INADDR_LOOPBACK + 1, u"127.0.0.2"},
                 {INADDR_LOOPBACK, u"127.0.0.1"}};
    for (const auto& step : steps) {
        loopback.SendFrom(step.from, "1000,1,2,3");
        ASSERT_TRUE(Tick());
        EXPECT_EQ(board.m_strSender, CString(step.address));
    }
}

TEST_F(ReceiveTick, EachRowKeepsItsLastReading) {
    const struct {
        std::string_view text;
        Row row;
        RowValues values;
    } steps[] = {
        {"1000,1,2,a", Row::One, {1000, 1, 2, u"a"}},
        {"1000,3,4,b", Row::One, {1000, 3, 4, u"b"}},
        {"2000,,18.25,60.5,,09:00:00", Row::Two, {2000, 18.25, 60.5, u"09:00:00"}},
        {"3000,-4.5,80", Row::Three, {3000, -4.5, 80, u""}},
        {"4000,5,6,d", Row::Three, {4000, 5, 6, u"d"}},
    };
    ReadingBoard expected;
    for (const auto& step : steps) {
        Send(step.text);
        ASSERT_TRUE(Tick()) << step.text;
        // Only the chosen row moves; the other two stay as they were.
        for (const Row row : kRows) {
            ExpectRow(board, row, row == step.row ? step.values : ValuesOf(expected, row));
        }
        EXPECT_EQ(board.m_strMessage.ToUtf8(), step.text);
        expected = board;
    }
    ExpectRow(board, Row::One, {1000, 3, 4, u"b"});
    ExpectRow(board, Row::Three, {4000, 5, 6, u"d"});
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
        EXPECT_EQ(board, before) << payload.size() << " bytes";
    }
    // They were consumed: the next datagram is the one that comes out.
    Send("1000,1,2,after");
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage, CString(u"1000,1,2,after"));
    ExpectRow(board, Row::One, {1000, 1, 2, u"after"});
}

TEST_F(ReceiveTick, EachPartKeepsTheArrivalOfTheDatagramThatLastChangedIt) {
    using std::chrono::system_clock;
    struct Step {
        std::string payload;
        // The row it changes besides the message; none for the message only.
        std::optional<Row> row;
        bool changes = true;  // false for a datagram that changes nothing
        // When it was sent and when it had arrived; the stamp counts whole
        // microseconds.
        std::chrono::time_point<system_clock, std::chrono::microseconds> sent{};
        system_clock::time_point arrived{};
    };
    Step steps[] = {
        {"1000,1,1,a", Row::One},  {"2000,2,2,b", Row::Two},   {"hello", std::nullopt},
        {"", std::nullopt, false}, {"3000,3,3,c", Row::Three}, {"1000,4,4,d", Row::One},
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
        EXPECT_EQ(RunReceiveTick(board, loopback.Socket(), recvBuf, &arrivals), step.changes);
        if (step.changes) {
            expectArrivalOf(arrivals.message, step);
            expected.message = arrivals.message;
        }
        if (step.row) {
            expectArrivalOf(ArrivalOf(arrivals, *step.row), step);
            ArrivalOf(expected, *step.row) = ArrivalOf(arrivals, *step.row);
        }
        // The parts this datagram did not change keep their times.
        EXPECT_EQ(arrivals, expected);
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
    ExpectRow(board, Row::One,
              {1000, 1, 2, CString::FromUtf8(std::string(255 - head.size(), 't'))});

    // One byte shorter, nothing is lost.
    Send(payload.substr(0, 255));
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage.ToUtf8(), payload.substr(0, 255));
}

TEST_F(ReceiveTick, ZeroByteEndsTheText) {
    Send("2000,1,2,t\0,3000,9,9"s);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(board.m_strMessage, CString(u"2000,1,2,t"));
    ExpectRow(board, Row::Two, {2000, 1, 2, u"t"});
    ExpectRowUntouched(board, Row::Three);
}

TEST_F(ReceiveTick, TextWithoutAReadingShowsAsMessageOnly) {
    // A zero first byte makes the text empty; it still has a sender.
    for (const std::string& payload : {"1000,23.5"s, ",,,,"s, "hello"s, "\0001000,1,2,3"s}) {
        Send(payload);
        EXPECT_TRUE(Tick());
        EXPECT_EQ(board.m_strMessage.ToUtf8(), payload.substr(0, payload.find('\0')));
        EXPECT_EQ(board.m_strSender, CString(u"127.0.0.1"));
        for (const Row row : kRows) {
            ExpectRowUntouched(board, row);
        }
    }
    // And reception goes on.
    Send("3000,1,2,3");
    EXPECT_TRUE(Tick());
    ExpectRow(board, Row::Three, {3000, 1, 2, u"3"});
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
    EXPECT_EQ(board, ReadingBoard{});
    // The buffer is cleared before every receive.
    EXPECT_EQ(recvBuf, (std::array<char, kRecvBufSize>{}));
}

}  // namespace
}  // namespace reception
