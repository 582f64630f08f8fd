/*
 * Sends datagrams to the bench's own endpoint and brackets each arrival between two clock
 * readings. Both public ways of sending and waiting end in the private SendFrom, while Post
 * returns without waiting.
 */
#include "loopback_bench.h"

#include <gtest/gtest.h>

LoopbackBench::LoopbackBench() {
    EXPECT_NE(Port(), 0) << "no endpoint: " << m_endpoint.Error();
    EXPECT_TRUE(m_sender.IsOpen()) << "no sender";
}

LoopbackBench::Arrival LoopbackBench::SendFrom(const loopback::Sender& from,
                                               std::string_view payload) const {
    // Read before the send, so the datagram cannot have arrived earlier. The second reading
    // follows the wait and is taken even when the send or the wait failed.
    Arrival arrival{std::chrono::system_clock::now(), {}};
    EXPECT_TRUE(from.SendTo(Port(), payload)) << payload.size() << " bytes not sent";
    EXPECT_TRUE(loopback::WaitReadable(Socket())) << "the datagram did not arrive";
    arrival.latest = std::chrono::system_clock::now();
    return arrival;
}

LoopbackBench::Arrival LoopbackBench::SendFrom(in_addr_t host, std::string_view payload) const {
    const loopback::Sender from(host);
    EXPECT_TRUE(from.IsOpen()) << "no sender on that address";
    return SendFrom(from, payload);
}

void LoopbackBench::Post(std::string_view payload) const {
    EXPECT_TRUE(m_sender.SendTo(Port(), payload)) << payload.size() << " bytes not sent";
}
