/*
 * Writes a board as its message and sender, then each row of kRows through the row printer, so a
 * row reads the same alone and inside a board.
 */
#include "board_printer.h"

namespace reception {

void PrintTo(const RowValues& row, std::ostream* os) {
    *os << '{' << row.place << ", " << row.temp << ", " << row.humid << ", \"" << row.time.ToUtf8()
        << "\"}";
}

}  // namespace reception

void PrintTo(const ReadingBoard& board, std::ostream* os) {
    *os << "{message \"" << board.m_strMessage.ToUtf8() << "\", sender \""
        << board.m_strSender.ToUtf8() << '"';
    for (const reception::Row row : reception::kRows) {
        *os << ", ";
        PrintTo(reception::ValuesOf(board, row), os);
    }
    *os << '}';
}
