#include "faulty_sockets.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "reception/endpoint.h"
#include "tests/support/loopback.h"
#include "tests/support/scoped_endpoint.h"

FaultySocket::~FaultySocket() {
    for (const int fd : m_open) {
        ::close(fd);
    }
}

void PrintTo(const FaultCase& tested, std::ostream* os) {
    *os << tested.name;
}

std::vector<FaultCase> FaultCases() {
    return {
        {"NeverOpened", [](FaultySocket&, std::string_view) {}},
        // A number far above the lowest free one, so nothing opened meanwhile
        // takes it.
        {"Closed",
         [](FaultySocket& faulty, std::string_view) {
             const ScopedEndpoint endpoint(0);
             faulty.sock = ::fcntl(endpoint.get(), F_DUPFD_CLOEXEC, 1000);
             ASSERT_GE(faulty.sock, 1000);
             ::close(faulty.sock);
         }},
        // A reading waits in the pipe: reading the descriptor as a file would
        // show it.
        {"NotASocket",
         [](FaultySocket& faulty, std::string_view reading) {
             int ends[2];
             ASSERT_EQ(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
             faulty.sock = faulty.Keep(ends[0]);
             faulty.Keep(ends[1]);
             ASSERT_EQ(::write(ends[1], reading.data(), reading.size()),
                       static_cast<ssize_t>(reading.size()));
         }},
        // Connected to a port where nobody listens, after a datagram to it: the
        // refusal waits on the socket as its pending error.
        {"RefusedByThePeer",
         [](FaultySocket& faulty, std::string_view) {
             std::uint16_t closedPort = 0;
             {
                 const ScopedEndpoint gone(0);
                 closedPort = gone.Port();
             }
             faulty.sock = faulty.Keep(reception::OpenEndpoint(0));
             const sockaddr_in peer = loopback::Address(closedPort);
             ASSERT_EQ(
                 ::connect(faulty.sock, reinterpret_cast<const sockaddr*>(&peer), sizeof peer), 0);
             ASSERT_EQ(::send(faulty.sock, "x", 1, 0), 1);
             pollfd entry{.fd = faulty.sock, .events = POLLIN, .revents = 0};
             ASSERT_EQ(::poll(&entry, 1, 1000), 1);
             ASSERT_NE(entry.revents & POLLERR, 0) << "no refusal is pending";
             faulty.port = loopback::LocalPort(faulty.sock);
         }},
        // Another socket holds the port, so this one is left unbound.
        {"PortTakenByAnotherSocket",
         [](FaultySocket& faulty, std::string_view) {
             faulty.receiver = faulty.Keep(reception::OpenEndpoint(0));
             faulty.port = loopback::LocalPort(faulty.receiver);
             ASSERT_NE(faulty.port, 0);
             faulty.sock = faulty.Keep(reception::OpenEndpoint(faulty.port));
             ASSERT_EQ(loopback::LocalPort(faulty.sock), 0) << "the port was not taken";
         }},
    };
}
