/*
 * Plays 2048 through its rules alone, for a driver that picks moves by number and asks whether a
 * rule broke or the match is over. Apply checks a slide against the board it started from, then
 * keeps the result and draws a new tile. Broken checks the standing board against drawn_, the
 * running total of what was drawn. A text returned by either names the broken rule.
 */
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <numeric>

#include "games/common/solo_play.h"
#include "games/two_four_eight/rules.h"

namespace merivalo {
namespace {

using namespace two_four_eight;

constexpr Cell kSwipes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

int Sum(const Board& board) { return std::accumulate(board.begin(), board.end(), 0); }
int Tiles(const Board& board) {
  return static_cast<int>(std::ranges::count_if(board, [](int v) { return v != 0; }));
}

// Swipes four ways, and a new tile after each one that moves. What lies on the board is what was
// drawn, a merge keeps the sum and takes one tile away, and a tile absorbs at most one other.
class TwoFourEight : public SoloPlay {
 public:
  void NewMatch(Rng& rng) override {
    board_.fill(0);
    drawn_ = 0;
    for (int tile = 0; tile < 2; ++tile) Draw(rng);
  }

  int MoveCount() const override { return std::ssize(kSwipes); }

  std::string Apply(int move, Rng& rng) override {
    const Move slid = Slide(board_, kSwipes[move].column, kSwipes[move].row);
    // Without a glide nothing moved, so the turn ends here and no tile is drawn.
    if (slid.glides.empty()) {
      return slid.board == board_ ? "" : "a swipe that moved nothing changed the board";
    }
    if (Sum(slid.board) != Sum(board_)) {
      return fmt::format("a swipe turned {} into {}", Sum(board_), Sum(slid.board));
    }
    std::vector<int> absorbed;
    for (const Glide& glide : slid.glides) {
      if (!glide.merges) continue;
      if (std::ranges::find(absorbed, glide.to) != absorbed.end()) {
        return fmt::format("the tile on {} absorbed two", glide.to);
      }
      absorbed.push_back(glide.to);
    }
    // Each merge turns two tiles into one: a row of four twos has two merges and goes from 4 tiles
    // to 2.
    if (Tiles(slid.board) != Tiles(board_) - std::ssize(absorbed)) {
      return fmt::format("{} merges took {} tiles to {}", absorbed.size(), Tiles(board_),
                         Tiles(slid.board));
    }
    // Kept before the draw, because Draw looks for its cell on board_ and adds to it.
    board_ = slid.board;
    return Draw(rng);
  }

  bool Over() const override { return !CanMove(board_); }

  std::string Broken() const override {
    if (Sum(board_) != drawn_) {
      return fmt::format("the board holds {} of the {} drawn", Sum(board_), drawn_);
    }
    for (const int value : board_) {
      // The lower limit is needed as well, since 1 also has a single bit.
      if (value != 0 && (value < 2 || !std::has_single_bit(static_cast<unsigned>(value)))) {
        return fmt::format("a tile of {}", value);
      }
    }
    return {};
  }

 private:
  std::string Draw(Rng& rng) {
    const NewTile tile = DrawNewTile(board_, rng);
    if (board_[tile.cell] != 0) return fmt::format("a new tile on the taken cell {}", tile.cell);
    board_[tile.cell] = tile.value;
    drawn_ += tile.value;
    return {};
  }

  Board board_{};
  int drawn_ = 0;
};

}  // namespace

std::unique_ptr<SoloPlay> TwoFourEightPlay() { return std::make_unique<TwoFourEight>(); }

}  // namespace merivalo
