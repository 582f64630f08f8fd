/*
 * Maps a row to its four fields of a board, either as references that a caller writes through or
 * as copies to compare.
 */
#include "board.h"

namespace reception {

namespace {

// The one place that knows which fields make up which row.
template <class Fields, class Board>
Fields Pick(Board& board, Row row) {
    switch (row) {
        case Row::One:
            return {board.m_nPlace1, board.m_dTemp1, board.m_dHumid1, board.m_strTime1};
        case Row::Two:
            return {board.m_nPlace2, board.m_dTemp2, board.m_dHumid2, board.m_strTime2};
        case Row::Three:
            break;
    }
    // Row three is returned after the switch, so no path leaves the function without a value.
    return {board.m_nPlace3, board.m_dTemp3, board.m_dHumid3, board.m_strTime3};
}

}  // namespace

RowFields FieldsOf(ReadingBoard& board, Row row) {
    return Pick<RowFields>(board, row);
}

RowValues ValuesOf(const ReadingBoard& board, Row row) {
    return Pick<RowValues>(board, row);
}

}  // namespace reception
