#pragma once

#include <cstddef>
#include <span>

#include "board.h"
#include "framework/base/winsock.h"

namespace reception {

inline constexpr std::size_t kRecvBufSize = 256;
inline constexpr std::size_t kWorkCopySize = 512;

// Takes at most one waiting datagram and writes it into the board: message
// and sender always, and the row its code selects; with `arrivals`, also
// when that datagram arrived, for the same parts. Returns whether the board
// changed. Never waits.
bool RunReceiveTick(ReadingBoard& board, winsock::SOCKET sock,
                    std::span<char, kRecvBufSize> recvBuf, ArrivalTimes* arrivals = nullptr);

}  // namespace reception
