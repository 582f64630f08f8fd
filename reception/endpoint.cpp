/*
 * Opens and closes the UDP socket that the receive tick reads from. Opening runs every step and
 * returns the socket even after a failure, reporting the first error of the socket and bind calls.
 */
#include "endpoint.h"

#include <arpa/inet.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace reception {

winsock::SOCKET OpenEndpoint(std::uint16_t port, int& openError) {
    openError = 0;
    const winsock::SOCKET sock = winsock::socket(AF_INET, SOCK_DGRAM, 0);
    if (sock == winsock::INVALID_SOCKET) {
        // The test for 0 at the bind below keeps this error when binding the invalid socket fails
        // as well.
        openError = winsock::WSAGetLastError();
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // Failures show later as an endpoint that never delivers.
    if (winsock::bind(sock, local) == winsock::SOCKET_ERROR && openError == 0) {
        openError = winsock::WSAGetLastError();
    }
    // Without this a receive on an empty queue would block the tick.
    unsigned long nonBlocking = 1;
    winsock::ioctlsocket(sock, FIONBIO, &nonBlocking);
    winsock::setsockopt(sock, SOL_SOCKET, SO_TIMESTAMP, 1);
    return sock;
}

winsock::SOCKET OpenEndpoint(std::uint16_t port) {
    int openError = 0;
    return OpenEndpoint(port, openError);
}

void CloseEndpoint(winsock::SOCKET sock) {
    winsock::closesocket(sock);
}

}  // namespace reception
