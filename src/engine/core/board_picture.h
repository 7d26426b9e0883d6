#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/grid.h"

// Boards drawn as text, for tutorials' pictures and for tests.
namespace merivalo {

// The rows of a board drawn as text, top row first: "OX. .X. ..O" or one row a line. Rows are
// split at spaces and line ends.
inline std::vector<std::string> PictureRows(std::string_view picture) {
  std::vector<std::string> rows;
  std::string row;
  for (const char c : picture) {
    if (c == ' ' || c == '\n') {
      if (!row.empty()) rows.push_back(std::exchange(row, {}));
    } else {
      row += c;
    }
  }
  if (!row.empty()) rows.push_back(row);
  return rows;
}

// A board from its picture, with `value_of` for each character. Row 0 is the top one; with
// `bottom_up`, the bottom one. A short row leaves its last cells at `fill`.
template <class T, class ValueOf>
Grid<T> ReadBoard(std::string_view picture, ValueOf value_of, bool bottom_up = false,
                  T fill = T{}) {
  const std::vector<std::string> rows = PictureRows(picture);
  std::size_t columns = 0;
  for (const std::string& row : rows) columns = std::max(columns, row.size());
  Grid<T> board(GridShape{static_cast<int>(columns), static_cast<int>(rows.size())}, fill);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const int y = static_cast<int>(bottom_up ? rows.size() - 1 - row : row);
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      board[{static_cast<int>(column), y}] = value_of(rows[row][column]);
    }
  }
  return board;
}

}  // namespace merivalo
