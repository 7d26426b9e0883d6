/*
 * Turns small text pictures into the table of pieces, with one picture for each orientation a
 * piece may be dealt in.
 */
#include "games/block_puzzle/pieces.h"

namespace merivalo::block_puzzle {

// "01/11" gives 2 rows, 2 columns and the cells (1,0), (0,1) and (1,1). A slash restarts the
// column count, so cols is the length of the last row, and the rows of a picture must be equally
// long.
Version::Version(std::string_view picture) {
  for (const char mark : picture) {
    if (mark == '/') {
      ++rows;
      cols = 0;
      continue;
    }
    if (mark == '1') cells.push_back({cols, rows - 1});
    ++cols;
  }
}

void Piece::SetRandomRotation(Rng& rng) {
  versionIndex_ = rng.Range(0, static_cast<int>(squaresList_.size()));
}

// DealPieces searches this table from its end, so the order decides which shapes it tries first.
std::vector<Piece> CreatePieces() {
  using enum BlockColor;
  std::vector<Piece> table;
  const auto add = [&](BlockColor color, std::initializer_list<std::string_view> pictures) {
    table.push_back({color});
    for (const std::string_view picture : pictures) table.back().AddVersion(picture);
  };
  add(GREEN, {"1"});
  add(RED, {"1/1", "11"});
  add(YELLOW, {"1/1/1", "111"});
  add(PINK, {"01/11", "10/11", "11/10", "11/01"});
  add(BLUE, {"1/1/1/1", "1111"});
  add(BLUE, {"11/11"});
  add(PURPLE, {"010/111", "10/11/10", "111/010", "01/11/01"});
  add(CYAN, {"1/1/1/1/1", "11111"});
  add(GREEN, {"001/001/111", "100/100/111", "111/100/100", "111/001/001"});
  add(YELLOW, {"111/111/111"});
  return table;
}

}  // namespace merivalo::block_puzzle
