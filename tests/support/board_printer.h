#pragma once

#include <ostream>

#include "reception/board.h"

// Shows the board and a row's values in test failures field by field.
void PrintTo(const ReadingBoard& board, std::ostream* os);
namespace reception {
void PrintTo(const RowValues& row, std::ostream* os);
}  // namespace reception
