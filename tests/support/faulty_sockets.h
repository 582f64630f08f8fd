#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "framework/base/winsock.h"

// Socket handles that never deliver a reading, each made its own way, for
// tests of what reads from them.

// Such a handle, and the descriptors it needs open, closed at the end.
class FaultySocket {
  public:
    FaultySocket() = default;
    ~FaultySocket();
    FaultySocket(const FaultySocket&) = delete;
    FaultySocket& operator=(const FaultySocket&) = delete;

    int Keep(int fd) {
        m_open.push_back(fd);
        return fd;
    }

    winsock::SOCKET sock = winsock::INVALID_SOCKET;
    // Where a sender would send this socket's readings; 0 for nowhere.
    std::uint16_t port = 0;
    // The socket that gets them instead, if one does.
    int receiver = -1;

  private:
    std::vector<int> m_open;
};

// One way of making one; `reading` is what it would hold, were it read as a
// file.
struct FaultCase {
    const char* name;
    std::function<void(FaultySocket&, std::string_view reading)> make;
};

void PrintTo(const FaultCase& tested, std::ostream* os);

// Never opened, closed, not a socket, refused by its peer, its port taken by
// another socket.
std::vector<FaultCase> FaultCases();
