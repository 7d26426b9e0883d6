/*
 * Paints the well from copies of the game's state and keeps the clocks of its animations. Show
 * sets the resting picture, the other Show calls start an animation from a copy of the well as it
 * was, Advance moves the clocks and drops what has ended, and Draw only reads. A running clear is
 * drawn in place of the stack, else a running magnet, else the resting well; the falling piece
 * goes on top in each case. The rules can therefore change the well at once while the old one is
 * still seen to dissolve or fall.
 */
#include "games/falling_blocks/well_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ease.h"
#include "engine/anim/particles.h"
#include "engine/render/painter.h"

namespace merivalo::falling_blocks {
namespace {

constexpr Color kWellColor = Color::Hex(0x17143A);
constexpr Color kLineColor = Color::Hex(0x231F52);
constexpr Color kFrameColor = Color::Hex(0x4A3FA8);
constexpr float kRadius = 10;
constexpr float kShakeSeconds = 0.2f;
constexpr float kRestSeconds = 0.2f;
constexpr float kShakeStrength = 0.1f * kCellSize;
// Half of the pulse: a settled block swells for this long and shrinks back for as long again.
constexpr float kSettlePulse = 0.2f;
constexpr std::array<Color, 7> kColors{
    Color::Hex(0x45B4FF), Color::Hex(0xFFC53D), Color::Hex(0x9B7BFF), Color::Hex(0x2FCB7E),
    Color::Hex(0xFF6B6B), Color::Hex(0x4F7BFF), Color::Hex(0xFF9F43)};
const Sprite kBlock = "falling_blocks/block";

}  // namespace

// The remainder keeps the index within the seven colours, so that at() cannot throw; kind 7 would
// take the colour of kind 0.
Color ColorOf(int kind) { return kColors.at(static_cast<size_t>(kind) % kColors.size()); }

// Cell 0, 0 of the ten by twenty well is centred at -112.5, -237.5.
Vec2 CenterOf(Cell cell) {
  return Vec2{cell.column + 0.5f - kWell.columns / 2.f, cell.row + 0.5f - kWell.rows / 2.f} *
         kCellSize;
}

void DrawBlock(Painter& painter, Vec2 center, float size, int kind, float alpha) {
  const Vec2 half{size / 2, size / 2};
  painter.DrawSprite(kBlock, {center - half, center + half},
                     {.tint = ColorOf(kind).WithAlpha(alpha), .keep_aspect = false});
}

// Leaves a running clear or magnet alone: the new stack appears when that ends, the new piece at
// once.
void WellView::Show(const Well& well, const std::optional<FallingPiece>& piece) {
  well_ = well;
  piece_ = piece;
}

void WellView::ShowClear(const Well& before, std::vector<int> rows, float seconds) {
  clear_ = Clear{.before = before, .rows = std::move(rows), .seconds = seconds};
}

// The column's blocks start together, but Length still allows for a sweep over all columns. Column
// 0 is gone after `seconds`, while Busy stays true for 1.9 times as long.
void WellView::ShowClearColumn(const Well& before, int column, float seconds) {
  clear_ = Clear{.before = before, .seconds = seconds, .columns = {column}};
}

// The shake, the longest fall and a short rest. A longest fall of 11 cells at 22 cells a second
// gives 0.2 + 0.5 + 0.2 = 0.9 seconds. A well without blocks gives 0, and the next Advance ends
// the animation.
float WellView::Magnet::Length() const {
  // Only blocks fall; the counts of empty cells say nothing.
  int most = -1;
  for (const Cell cell : kWell.Cells()) {
    if (before[cell] != 0) most = std::max(most, counts[cell]);
  }
  if (most < 0) return 0;
  return kShakeSeconds + (speed > 0 ? static_cast<float>(most) / speed : 0) + kRestSeconds;
}

// The counts must belong to this same well, since Draw looks both up by the same cell.
void WellView::ShowMagnet(const Well& before, const Grid<int>& counts, float cells_per_second) {
  magnet_ = Magnet{.before = before, .counts = counts, .speed = cells_per_second};
}

void WellView::ShowSettle(const FallingPiece& piece) {
  const auto cells = piece.Cells();
  settled_.assign(cells.begin(), cells.end());
  settle_elapsed_ = 0;
  // A puff of the piece's colour from each block as it lands.
  const Color color = ColorOf(piece.kind);
  for (const Cell cell : cells) {
    // A piece can settle partly above the well; those blocks are not in the stack and get no puff.
    if (!kWell.Contains(cell)) continue;
    Particles::PlayOnce(object(), CenterOf(cell),
                        {.colors = {color.Lighter(0.35f), color.Lighter(0.7f)},
                         .burst = 3,
                         .lifetime = {0.2f, 0.35f},
                         .size = {2, 4},
                         .speed = {25, 60},
                         .drag = 4,
                         .end_scale = 0.2f});
  }
}

void WellView::Advance(float seconds) {
  settle_elapsed_ += seconds;
  if (clear_) {
    const float before = clear_->elapsed;
    clear_->elapsed += seconds;
    // Each block bursts as it begins to shrink; one burst a row and column keeps it light.
    for (int column = 0; column < kWell.columns; ++column) {
      const float start = column * 0.1f * clear_->seconds;
      // True in just one step for each column, the one that crosses its start, however long that
      // step is. With `seconds` at 0.22, column 3 starts at 0.066. The start of column 0 is 0, so
      // its burst comes with the first step longer than nothing.
      if (before <= start && clear_->elapsed > start) {
        for (int row = 0; row < kWell.rows; ++row) {
          if (!clear_->Clears({column, row}) || clear_->before[{column, row}] == 0) continue;
          // The well stores the kind plus one, with 0 for a free cell.
          const Color color = ColorOf(clear_->before[{column, row}] - 1);
          Particles::PlayOnce(object(), CenterOf({column, row}),
                              {.colors = {color, color.Lighter(0.5f)},
                               .burst = 4,
                               .lifetime = {0.25f, 0.45f},
                               .size = {3, 6},
                               .speed = {40, 110},
                               .drag = 3,
                               .end_scale = 0.2f});
        }
      }
    }
    // Comes after the bursts, so that a single long step still plays them before the clear is
    // dropped.
    if (clear_->elapsed >= clear_->Length()) clear_.reset();
  }
  if (magnet_) {
    magnet_->elapsed += seconds;
    if (magnet_->elapsed >= magnet_->Length()) magnet_.reset();
  }
}

void WellView::Draw(Painter& painter) const {
  const Rect inside = Rect::Around({}, Vec2{kWell.columns, kWell.rows} * kCellSize);
  const Rect frame = inside.Inset(-kFrame);
  // A darker copy 5 lower shows as an edge beneath the frame.
  painter.FillRect({frame.min - Vec2{0, 5}, frame.max - Vec2{0, 5}}, kRadius,
                   kFrameColor.Darker(0.35f));
  painter.FillRect(frame, kRadius, kFrameColor);
  painter.FillRect(inside, 4, kWellColor);
  for (int column = 1; column < kWell.columns; ++column) {
    const float x = inside.min.x + column * kCellSize;
    const Vec2 line[]{{x, inside.min.y}, {x, inside.max.y}};
    painter.StrokeLine(line, 1, kLineColor);
  }
  for (int row = 1; row < kWell.rows; ++row) {
    const float y = inside.min.y + row * kCellSize;
    const Vec2 line[]{{inside.min.x, y}, {inside.max.x, y}};
    painter.StrokeLine(line, 1, kLineColor);
  }

  if (clear_) {
    for (const Cell cell : kWell.Cells()) {
      const int block = clear_->before[cell];
      if (block == 0) continue;
      float scale = 1;
      if (clear_->Clears(cell)) {
        // Each column starts a tenth of `seconds` after the one to its left. InBack dips below 0
        // at first, so a block swells a little before it shrinks.
        const float start = cell.column * 0.1f * clear_->seconds;
        const float t = std::clamp((clear_->elapsed - start) / clear_->seconds, 0.f, 1.f);
        scale = 1 - Evaluate(Ease::InBack, t);
        if (t >= 1) continue;
      }
      DrawBlock(painter, CenterOf(cell), scale, block - 1);
    }
  } else if (magnet_) {
    const float shaking = std::min(magnet_->elapsed, kShakeSeconds);
    const float fading = 1 - shaking / kShakeSeconds;
    // Ten full swings within the shake. The sine is back at about 0 when the shake ends, and stays
    // there because `shaking` is capped, so the fall begins without a jump.
    const float shake = std::sin(shaking * 10 * 2 * 3.14159f / kShakeSeconds) * kShakeStrength;
    const float falling = std::max(magnet_->elapsed - kShakeSeconds, 0.f);
    for (const Cell cell : kWell.Cells()) {
      const int block = magnet_->before[cell];
      if (block == 0) continue;
      // A negative count would lift the block, so it is taken as no fall.
      const int count = std::max(magnet_->counts[cell], 0);
      // The time grows with the distance, so blocks with less far to go land sooner: at 22 cells a
      // second, 11 cells take half a second. A count or speed of 0 gives no length, and t is then
      // 1, which also avoids dividing by 0.
      const float length = magnet_->speed > 0 ? count / magnet_->speed : 0;
      const float t = length > 0 ? std::min(falling / length, 1.f) : 1;
      // The common sway fades out, while odd and even rows also shift in opposite directions, so
      // the stack rattles instead of sliding as one.
      const Vec2 at = CenterOf(cell) + Vec2{shake * fading + (cell.row % 2 ? 0.3f : -0.3f) * shake,
                                            -count * kCellSize * Evaluate(Ease::InExpo, t)};
      DrawBlock(painter, at, 1, block - 1);
    }
  } else {
    // The size goes from 1 to 1.1 at 0.2 seconds and back to 1 at 0.4. The clock starts at 1, past
    // the end, so nothing pulses before the first piece settles.
    const float pulse = settle_elapsed_ < 2 * kSettlePulse
                            ? 1 + 0.1f * (1 - std::abs(settle_elapsed_ / kSettlePulse - 1))
                            : 1;
    for (const Cell cell : kWell.Cells()) {
      if (well_[cell] == 0) continue;
      const bool pulsing = std::ranges::find(settled_, cell) != settled_.end();
      DrawBlock(painter, CenterOf(cell), pulsing ? pulse : 1, well_[cell] - 1);
    }
  }
  if (piece_) {
    for (const Cell cell : piece_->Cells()) {
      // Blocks still above the top row are left out, or they would be drawn over the frame.
      if (cell.row < kWell.rows) DrawBlock(painter, CenterOf(cell), 1, piece_->kind);
    }
  }
}

void WellView::DrawBlock(Painter& painter, Vec2 center, float scale, int kind) const {
  // The namespace is needed here: the member of the same name hides the free function.
  falling_blocks::DrawBlock(painter, center, kCellSize * scale, kind);
}

void PieceIcon::Draw(Painter& painter) const {
  if (!kind_) return;
  const FallingPiece piece = FallingPiece::Of(*kind_, {0, 0});
  Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (const Cell cell : piece.Cells()) {
    low = {std::min(low.x, float(cell.column)), std::min(low.y, float(cell.row))};
    high = {std::max(high.x, float(cell.column)), std::max(high.y, float(cell.row))};
  }
  // Centres the piece by the box around its blocks, as its origin need not be in the middle. For
  // columns -1 to 1 and rows 0 to 1 the middle is 0, 0.5, so the lower row is drawn half a cell
  // below the centre.
  const Vec2 middle = (low + high) / 2;
  for (const Cell cell : piece.Cells()) {
    falling_blocks::DrawBlock(painter, (Vec2{cell.column, cell.row} - middle) * cell_, cell_,
                              *kind_);
  }
}

}  // namespace merivalo::falling_blocks
