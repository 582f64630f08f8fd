/*
 * Plays queued steps ahead of a real socket receive: the callable from Receive forwards to Next,
 * which pops one step per call and reads the socket only when the queue is empty.
 */
#include "scripted_receive.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string_view>

reception::ReceiveOne ReceiveScript::Receive() {
    return [this](winsock::SOCKET s, std::span<char> buffer, sockaddr_in& from,
                  std::optional<winsock::ArrivalTime>& arrival) {
        return Next(s, buffer, from, arrival);
    };
}

int ReceiveScript::Next(winsock::SOCKET s, std::span<char> buffer, sockaddr_in& from,
                        std::optional<winsock::ArrivalTime>& arrival) {
    if (m_steps.empty()) {
        return winsock::recvfrom(s, buffer, from, arrival);
    }
    const auto step = std::move(m_steps.front());
    m_steps.pop_front();
    if (const auto* datagram = std::get_if<Datagram>(&step)) {
        const std::string& bytes = datagram->bytes;
        std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.size()), buffer.begin());
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(datagram->from);
        arrival = datagram->arrival;
        // A 300-byte datagram for a 256-byte buffer fills all 256 bytes and still returns
        // SOCKET_ERROR; its step is already popped, so the next call moves on.
        return bytes.size() > buffer.size() ? winsock::SOCKET_ERROR
                                            : static_cast<int>(bytes.size());
    }
    const auto& failure = std::get<Failure>(step);
    // Shaped like the start of a reading, so a caller that used the buffer after a failure would
    // have something to show.
    constexpr std::string_view kJunk = "2000,99.5,99,junk";
    std::copy_n(kJunk.begin(), std::min(kJunk.size(), buffer.size()), buffer.begin());
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(0x0A000063);  // 10.0.0.99
    arrival = std::chrono::system_clock::now();
    errno = failure.error;
    return failure.result;
}
