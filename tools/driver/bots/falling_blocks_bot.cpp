#include <algorithm>
#include <limits>

#include "driver/bot.h"
#include "engine/core/scenes.h"
#include "games/falling_blocks/controller.h"

namespace merivalo::falling_blocks {
namespace {

// The usual weighing of a stack: low, flat, without holes, and rows cleared.
float Worth(const Well& before, const Well& after) {
  int holes = 0, height_sum = 0, bumps = 0, last_height = -1;
  for (int column = 0; column < kWell.columns; ++column) {
    int height = 0;
    for (int row = kWell.rows - 1; row >= 0; --row) {
      if (after[{column, row}] != 0) {
        height = std::max(height, row + 1);
      } else if (height > 0) {
        ++holes;
      }
    }
    height_sum += height;
    if (last_height >= 0) bumps += std::abs(height - last_height);
    last_height = height;
  }
  const auto filled = [](const Well& well) {
    return std::ranges::count_if(well.Values(), [](int v) { return v != 0; });
  };
  const float cleared = static_cast<float>(filled(before) + 4 - filled(after)) / kWell.columns;
  return -0.51f * height_sum + 0.76f * cleared - 0.36f * holes - 0.18f * bumps;
}

struct Plan {
  std::array<Cell, 4> offsets;
  int column = 0;
};

// Picks the best landing of the falling piece, by turns and steps sideways from where it is.
Plan Choose(const Well& well, const FallingPiece& start) {
  Plan best{start.offsets, start.origin.column};
  float best_worth = -std::numeric_limits<float>::infinity();
  FallingPiece turned = start;
  for (int turns = 0; turns < 4; ++turns) {
    if (turns > 0 && !Rotate(well, turned)) break;
    for (const Cell way : {way::kLeft, way::kRight}) {
      for (FallingPiece moved = turned;;) {
        FallingPiece dropped = moved;
        dropped.origin.row -= DropDistance(well, dropped);
        Well after = well;
        Settle(after, dropped);
        ClearRows(after, FullRows(after));
        const float worth = Worth(well, after);
        if (worth > best_worth) {
          best_worth = worth;
          best = {moved.offsets, moved.origin.column};
        }
        if (!Move(well, moved, way)) break;
      }
    }
  }
  return best;
}

// Stacks with care until it has cleared its fill of rows, and then drops every piece where it
// appears, which soon ends the match. It turns by keys and taps, moves by keys and drags, and now
// and then holds a piece or calls the magnet.
class FallingBlocksBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    if (!game_ || !game_->Started() || game_->Over() || game_->Animating()) return;
    const std::optional<FallingPiece>& piece = game_->CurrentPiece();
    if (!piece) return;
    if (!planned_ || piece->kind != kind_ || piece->origin.row > row_ + 2) NewPiece(*piece);
    row_ = piece->origin.row;
    if (game_->Rows() >= fill_) {
      session.Key(Key::Up);
      return;
    }
    if (piece->offsets != plan_.offsets && turns_ < 6) {
      ++turns_;
      rng.Chance(0.6f) ? session.Key(Key::Space) : void(session.Tap("Touch"));
    } else if (piece->origin.column != plan_.column && steps_ < 20) {
      ++steps_;
      const Cell way = piece->origin.column < plan_.column ? way::kRight : way::kLeft;
      session.ArrowKey({way.column, 0});
    } else {
      session.Key(Key::Up);
    }
  }

  bool MidMatch() override { return game_ && game_->Started() && game_->Rows() >= 1; }
  bool RealTime() override { return true; }

 private:
  void NewPiece(const FallingPiece& piece) {
    planned_ = true;
    kind_ = piece.kind;
    row_ = piece.origin.row;
    turns_ = steps_ = 0;
    if (game_->CanHold() && rng.Chance(0.05f)) {
      session.Tap("Hold");
      planned_ = false;
      return;
    }
    if (session.CanTap("Magnet") && rng.Chance(0.3f)) session.Tap("Magnet");
    plan_ = Choose(game_->Board(), piece);
  }

  Ref<Tetris_GameManager> game_ = Scenes::FindComponent<Tetris_GameManager>();
  int fill_ = rng.Range(3, 25);
  bool planned_ = false;
  int kind_ = -1;
  int row_ = 0;
  int turns_ = 0;
  int steps_ = 0;
  Plan plan_;
};

const BotFor<FallingBlocksBot> kRegistered("Tetris");

}  // namespace
}  // namespace merivalo::falling_blocks
