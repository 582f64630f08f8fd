#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

#include "framework/base/cstring.h"

namespace reception {

// The board's three rows: code 1000's, code 2000's, and every other code's.
enum class Row { One, Two, Three };
inline constexpr std::array<Row, 3> kRows = {Row::One, Row::Two, Row::Three};

}  // namespace reception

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

    friend bool operator==(const ReadingBoard&, const ReadingBoard&) = default;
};

// Beside the board: when the system received the datagram that last changed
// the message (and its sender) and each row, as stamped on arrival, so a
// datagram that waited in the queue keeps its own time. Nothing before the
// first datagram, nor for one that came without a stamp.
struct ArrivalTimes {
    using Time = std::optional<std::chrono::system_clock::time_point>;
    Time message;
    std::array<Time, 3> rows;  // by reception::Row

    friend bool operator==(const ArrivalTimes&, const ArrivalTimes&) = default;
};

namespace reception {

// One row's fields of a board, to write in place.
struct RowFields {
    int& place;
    double& temp;
    double& humid;
    CString& time;
};
RowFields FieldsOf(ReadingBoard& board, Row row);

// One row's values, to compare.
struct RowValues {
    int place = 0;
    double temp = 0.0;
    double humid = 0.0;
    CString time;

    friend bool operator==(const RowValues&, const RowValues&) = default;
};
RowValues ValuesOf(const ReadingBoard& board, Row row);

// When the datagram behind a row arrived, or with no row, the datagram
// behind the message and its sender.
inline ArrivalTimes::Time& ArrivalOf(ArrivalTimes& arrivals, std::optional<Row> row) {
    return row ? arrivals.rows[static_cast<std::size_t>(*row)] : arrivals.message;
}
inline const ArrivalTimes::Time& ArrivalOf(const ArrivalTimes& arrivals, std::optional<Row> row) {
    return row ? arrivals.rows[static_cast<std::size_t>(*row)] : arrivals.message;
}

}  // namespace reception
