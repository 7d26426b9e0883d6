#pragma once

#include <string_view>
#include <vector>

#include "games/dots_and_boxes/rules.h"

namespace merivalo::dots_and_boxes {

// A board drawn as text, top row of dots first: '+' dots, '-' and '|' drawn lines, anything else
// (a space, or the end of a short row) a free line.
//
//   "+-+ +"
//   "|   |"
//   "+-+-+"
inline Board Drawing(std::initializer_list<std::string_view> rows) {
  const std::vector<std::string_view> text(rows);
  const int up = static_cast<int>(text.size() + 1) / 2;
  const int across = static_cast<int>(text.front().size() + 1) / 2;
  Board board(GridShape{across, up});
  const auto at = [](std::string_view row, std::size_t column) {
    return column < row.size() ? row[column] : ' ';
  };
  for (int line = 0; line < board.LineCount(); ++line) {
    const LinePlace place = board.PlaceOf(line);
    const auto [column, row] = place.place;
    const bool drawn = place.vertical ? at(text[2 * (up - 1 - row) - 1], 2 * column) == '|'
                                      : at(text[2 * (up - 1 - row)], 2 * column + 1) == '-';
    if (drawn) board.Draw(line, Side::Player1);
  }
  return board;
}

}  // namespace merivalo::dots_and_boxes
