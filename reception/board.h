#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "framework/base/cstring.h"

// What the main window shows: the last message, its sender and one reading
// per row. Rows keep their last reading until one for the same row comes.
struct ReadingBoard {
    CString m_strMessage;
    CString m_strSender;
    int m_nPlace1 = 0;
    int m_nPlace2 = 0;
    int m_nPlace3 = 0;
    double m_dTemp1 = 0.0;
    double m_dTemp2 = 0.0;
    double m_dTemp3 = 0.0;
    double m_dHumid1 = 0.0;
    double m_dHumid2 = 0.0;
    double m_dHumid3 = 0.0;
    CString m_strTime1;
    CString m_strTime2;
    CString m_strTime3;
};

// Beside the board: when the system received the datagram that last changed
// the message (and its sender) and each row, as stamped on arrival, so a
// datagram that waited in the queue keeps its own time. Nothing before the
// first datagram, nor for one that came without a stamp.
struct ArrivalTimes {
    using Time = std::optional<std::chrono::system_clock::time_point>;
    Time message;
    std::array<Time, 3> rows;  // rows 1 to 3
};
