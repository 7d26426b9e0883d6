#pragma once

#include <string_view>

#include "games/checkers/rules.h"
#include "support/board_picture.h"

namespace merivalo::checkers {

// Eight rows, top one (row 0) first: o and O are the human's man and king, x and X the computer's.
inline Board Picture(std::string_view rows) {
  const auto read = ReadBoard<Piece>(rows, [](char square) {
    switch (square) {
      case 'o':
        return Piece{Side::Human};
      case 'O':
        return Piece{Side::Human, true};
      case 'x':
        return Piece{Side::Computer};
      case 'X':
        return Piece{Side::Computer, true};
      default:
        return Piece{};
    }
  });
  Board board(kBoard);
  for (const Cell cell : kBoard.Cells()) board[cell] = read.Get(cell, {});
  return board;
}

}  // namespace merivalo::checkers
