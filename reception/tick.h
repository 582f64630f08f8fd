#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "board.h"
#include "framework/base/winsock.h"

namespace reception {

inline constexpr std::size_t kRecvBufSize = 256;
inline constexpr std::size_t kWorkCopySize = 512;
// The most characters (UTF-16 units) of a message: what the message box
// reads back.
inline constexpr int kMaxMessageChars = 255;

// How the tick takes one datagram and its arrival stamp, with the result
// contract of winsock::recvfrom; tests and fuzzers hand the window a receive
// of their own in its place.
using ReceiveOne = std::function<int(winsock::SOCKET s, std::span<char> buffer, sockaddr_in& from,
                                     std::optional<winsock::ArrivalTime>& arrival)>;

// The socket's own receive: winsock::recvfrom with the arrival stamp.
ReceiveOne SocketReceive();

// Takes at most one waiting datagram and writes it into the board: message
// and sender always, and the row its code selects; the message is the
// longest start of the datagram's bytes whose text fits kMaxMessageChars; with `arrivals`, also
// when that datagram arrived, for the same parts. Returns whether the board
// changed. Never waits.
bool RunReceiveTick(ReadingBoard& board, winsock::SOCKET sock,
                    std::span<char, kRecvBufSize> recvBuf, ArrivalTimes* arrivals = nullptr);
bool RunReceiveTick(ReadingBoard& board, winsock::SOCKET sock,
                    std::span<char, kRecvBufSize> recvBuf, ArrivalTimes* arrivals,
                    const ReceiveOne& receive);

}  // namespace reception
