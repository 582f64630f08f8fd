#include "tick.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "datagram.h"
#include "framework/base/codepage.h"

namespace reception {

namespace {

static_assert(kRecvBufSize < kWorkCopySize, "the work copy holds any text of the buffer");

// The sender's dotted decimal text, formatted again only for another address:
// a LAN has few senders, and formatting costs more than the rest of a tick.
const CString& SenderText(in_addr address) {
    thread_local std::optional<std::pair<in_addr_t, CString>> last;
    if (!last || last->first != address.s_addr) {
        last.emplace(address.s_addr, CString::FromUtf8(winsock::inet_ntoa(address)));
    }
    return last->second;
}

// The tick with any receive: the socket's own is called directly, a handed
// one through its wrapper.
template <class Receive>
bool Tick(ReadingBoard& board, winsock::SOCKET sock, std::span<char, kRecvBufSize> recvBuf,
          ArrivalTimes* arrivals, const Receive& receive) {
    std::ranges::fill(recvBuf, '\0');
    sockaddr_in sender{};
    ArrivalTimes::Time arrival;
    const int received = receive(sock, recvBuf, sender, arrival);
    if (received < 1) {
        return false;
    }
    // A datagram that fills the buffer has no terminating zero; its last byte
    // is dropped, so the text never runs past the buffer.
    const auto usable = std::min(static_cast<std::size_t>(received), kRecvBufSize - 1);
    std::string_view text(recvBuf.data(), usable);
    text = text.substr(0, text.find('\0'));

    // Only the copied text is read, so the rest is left as it is.
    std::array<char, kWorkCopySize> workCopy;
    std::ranges::copy(text, workCopy.begin());
    const std::string_view work(workCopy.data(), text.size());

    const UserCharset& charset = UserCharset::Current();
    // Into the board's own strings, which keep their storage from tick to tick.
    charset.ToText(work, board.m_strMessage);
    // Where one byte can become several characters (TSCII), the text is cut
    // at a byte, as a full buffer is, so that the box reads it back. Longer
    // starts are tried first: a shorter one may end inside a character and
    // not give fewer.
    for (std::size_t length = work.size();
         board.m_strMessage.GetLength() > kMaxMessageChars && length > 0;) {
        charset.ToText(work.substr(0, --length), board.m_strMessage);
    }
    board.m_strSender = SenderText(sender.sin_addr);
    if (arrivals != nullptr) {
        arrivals->message = arrival;
    }

    // A text of fewer than three fields still shows as the message, but
    // carries no reading for any row.
    if (const auto reading = DecodeReading(work)) {
        const Row chosen = RowForCode(reading->code);
        const RowFields row = FieldsOf(board, chosen);
        row.place = reading->code;
        row.temp = reading->temperature;
        row.humid = reading->humidity;
        charset.ToText(reading->time, row.time);
        if (arrivals != nullptr) {
            ArrivalOf(*arrivals, chosen) = arrival;
        }
    }
    return true;
}

int ReceiveFromSocket(winsock::SOCKET s, std::span<char> buffer, sockaddr_in& from,
                      std::optional<winsock::ArrivalTime>& arrival) {
    return winsock::recvfrom(s, buffer, from, arrival);
}

}  // namespace

ReceiveOne SocketReceive() {
    return ReceiveFromSocket;
}

bool RunReceiveTick(ReadingBoard& board, winsock::SOCKET sock,
                    std::span<char, kRecvBufSize> recvBuf, ArrivalTimes* arrivals) {
    return Tick(board, sock, recvBuf, arrivals, ReceiveFromSocket);
}

bool RunReceiveTick(ReadingBoard& board, winsock::SOCKET sock,
                    std::span<char, kRecvBufSize> recvBuf, ArrivalTimes* arrivals,
                    const ReceiveOne& receive) {
    return Tick(board, sock, recvBuf, arrivals, receive);
}

}  // namespace reception
