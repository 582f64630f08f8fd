#include "tick.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "datagram.h"
#include "framework/base/codepage.h"

namespace reception {

namespace {

static_assert(kRecvBufSize < kWorkCopySize, "the work copy holds any text of the buffer");

struct RowFields {
    int& place;
    double& temp;
    double& humid;
    CString& time;
};

RowFields FieldsOf(ReadingBoard& board, Row row) {
    switch (row) {
        case Row::One:
            return {board.m_nPlace1, board.m_dTemp1, board.m_dHumid1, board.m_strTime1};
        case Row::Two:
            return {board.m_nPlace2, board.m_dTemp2, board.m_dHumid2, board.m_strTime2};
        case Row::Three:
            break;
    }
    return {board.m_nPlace3, board.m_dTemp3, board.m_dHumid3, board.m_strTime3};
}

}  // namespace

bool RunReceiveTick(ReadingBoard& board, winsock::SOCKET sock,
                    std::span<char, kRecvBufSize> recvBuf, ReceiveOne receive) {
    std::ranges::fill(recvBuf, '\0');
    sockaddr_in sender{};
    const int received = receive(sock, recvBuf, sender);
    if (received < 1) {
        return false;
    }
    // A datagram that fills the buffer has no terminating zero; its last byte
    // is dropped, so the text never runs past the buffer and stays within the
    // 255 characters the message box reads back.
    const auto usable = std::min(static_cast<std::size_t>(received), kRecvBufSize - 1);
    std::string_view text(recvBuf.data(), usable);
    text = text.substr(0, text.find('\0'));

    std::array<char, kWorkCopySize> workCopy{};
    std::ranges::copy(text, workCopy.begin());
    const std::string_view work(workCopy.data(), text.size());

    board.m_strMessage = ThreadAcpToText(work);
    board.m_strSender = CString::FromUtf8(winsock::inet_ntoa(sender.sin_addr));

    // A text of fewer than three fields still shows as the message, but
    // carries no reading for any row.
    if (const auto reading = DecodeReading(work)) {
        const RowFields row = FieldsOf(board, RowForCode(reading->code));
        row.place = reading->code;
        row.temp = reading->temperature;
        row.humid = reading->humidity;
        row.time = ThreadAcpToText(reading->time);
    }
    return true;
}

}  // namespace reception
