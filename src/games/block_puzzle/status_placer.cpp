/*
 * Picks one of two layouts from the object's present size and places the plates, the button and
 * the board's slot to match. Nothing is remembered between calls, so a new size takes effect at
 * the next one.
 */
#include "games/block_puzzle/status_placer.h"

#include "shell/kit/counters.h"
#include "shell/kit/theme.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kHeight = StatBox::kHeight;
constexpr float kStep = kHeight + theme::kGap;
constexpr float kButtonWidth = 60;
constexpr float kColumnWidth = 76;
constexpr float kMargin = 4;

void Place(Object& item, float left, float top, float width) {
  item.Anchor(anchor::kTopLeft).At(left, -top).Sized(width, kHeight);
}

}  // namespace

void StatusPlacer::LateUpdate() {
  const Vec2 area = object().Size();
  const float column = kColumnWidth + theme::kGap;
  // The row above costs the board height, and the column beside it costs width. With 400 left
  // under the row, the board gets 400 * 0.74 = 296, so the column is chosen when it leaves more
  // than 296 of width.
  const bool beside = (area.y - kStep) * (1 - kTrayShare) < area.x - column;
  parts_.board_and_tray.Stretch({.top = beside ? 0 : kStep});
  parts_.board_slot.Span({0, kTrayShare}, {1, 1}, {.right = beside ? column : 0, .bottom = 6});
  if (beside) {
    const float left = area.x - kColumnWidth;
    Place(parts_.score, left, 0, kColumnWidth);
    Place(parts_.best, left, kStep, kColumnWidth);
    Place(parts_.clear, left, 2 * kStep, kColumnWidth);
  } else {
    // Two plates, the button, two gaps and both margins add up to exactly the full width.
    const float plate = (area.x - kButtonWidth) / 2 - kMargin - theme::kGap;
    Place(parts_.score, kMargin, 0, plate);
    Place(parts_.best, kMargin + plate + theme::kGap, 0, plate);
    Place(parts_.clear, area.x - kMargin - kButtonWidth, 0, kButtonWidth);
  }
}

}  // namespace merivalo::block_puzzle
