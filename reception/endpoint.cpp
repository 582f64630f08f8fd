#include "endpoint.h"

#include <arpa/inet.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace reception {

winsock::SOCKET OpenEndpoint(std::uint16_t port) {
    const winsock::SOCKET sock = winsock::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // Failures show later as an endpoint that never delivers.
    winsock::bind(sock, local);
    unsigned long nonBlocking = 1;
    winsock::ioctlsocket(sock, FIONBIO, &nonBlocking);
    return sock;
}

void CloseEndpoint(winsock::SOCKET sock) {
    winsock::closesocket(sock);
}

}  // namespace reception
