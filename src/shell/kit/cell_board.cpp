/*
 * Converts between pointer positions and cells, counting columns from the left and rows from the
 * top although y grows upwards. The pointer handlers find their cell through CellAt and raise the
 * board's events, with dragged_over_ carrying the last cell from press to drag so that resting on
 * a cell is not reported again and again. Draw works from the marks alone, and later marks cover
 * earlier ones: highlights, then the selection, then targets.
 */
#include "shell/kit/cell_board.h"

#include <algorithm>

#include "engine/input/pointer_area.h"
#include "engine/render/painter.h"

namespace merivalo {
namespace {

// These sizes are fractions of a cell's shorter side, so the marks scale with the board.
constexpr float kSelectedStroke = 0.07f;
constexpr float kTargetDot = 0.16f;
constexpr float kCaptureRing = 0.08f;
constexpr float kCornerRadius = 0.12f;

}  // namespace

void CellBoard::OnCreate() {
  area_ = &object().Add<PointerArea>();
  area_->OnDown.Add(this, [this](const PointerEvent& event) {
    // A press off the board leaves this empty, so the first cell that a drag then enters is
    // reported.
    dragged_over_ = CellAt(event.position);
    if (dragged_over_) OnCellPressed(*dragged_over_);
  });
  area_->OnTap.Add(this, [this](const PointerEvent& event) {
    if (const auto cell = CellAt(event.position)) OnCellTapped(*cell);
  });
  area_->OnDrag.Add(this, [this](const PointerEvent& event) {
    const auto cell = CellAt(event.position);
    // Leaving the board does not clear the last cell, so coming back to that same cell raises
    // nothing.
    if (!cell || cell == dragged_over_) return;
    dragged_over_ = cell;
    OnCellDraggedOver(*cell);
  });
  area_->OnDragEnd.Add(this, [this](const PointerEvent& event) {
    dragged_over_.reset();
    OnDragReleased(CellAt(event.position));
  });
}

Vec2 CellBoard::Pitch() const {
  const Vec2 size = object().Size();
  // The minimum of 1 prevents a division by zero for a shape without columns or rows.
  return {size.x / static_cast<float>(std::max(1, shape_.columns)),
          size.y / static_cast<float>(std::max(1, shape_.rows))};
}

Vec2 CellBoard::CenterOf(Cell cell) const {
  const Rect rect = object().LocalRect();
  const Vec2 pitch = Pitch();
  // On an 8 by 8 board of 320 by 320 units centred on its origin the pitch is 40, so cell (0, 0)
  // has its centre at (-140, 140).
  return {rect.min.x + pitch.x * (static_cast<float>(cell.column) + 0.5f),
          rect.max.y - pitch.y * (static_cast<float>(cell.row) + 0.5f)};
}

Vec2 CellBoard::WorldCenterOf(Cell cell) const { return object().ToWorld()(CenterOf(cell)); }

std::optional<Cell> CellBoard::CellAt(Vec2 world) const {
  const Rect rect = object().LocalRect();
  const Vec2 local = object().WorldToLocal(world);
  const Vec2 pitch = Pitch();
  // An object without width or height has no cells to hit, and dividing by its pitch must be
  // avoided.
  if (pitch.x <= 0 || pitch.y <= 0) return std::nullopt;
  const float column = (local.x - rect.min.x) / pitch.x;
  const float row = (rect.max.y - local.y) / pitch.y;
  // Must come before the casts, which cut towards zero: -0.4 would become column 0 and a point
  // just outside the left edge would hit the board.
  if (column < 0 || row < 0) return std::nullopt;
  const Cell cell{static_cast<int>(column), static_cast<int>(row)};
  if (!shape_.Contains(cell)) return std::nullopt;
  return cell;
}

void CellBoard::SetInteractable(bool interactable) { area_->interactable = interactable; }

bool CellBoard::Interactable() const { return area_->interactable; }

Rect CellBoard::CellRect(Cell cell) const {
  const Vec2 half = Pitch() / 2;
  const Vec2 center = CenterOf(cell);
  return {center - half, center + half};
}

void CellBoard::Draw(Painter& painter) const {
  const float side = std::min(Pitch().x, Pitch().y);
  for (const Cell cell : marks_.highlighted) {
    painter.FillRect(CellRect(cell), side * kCornerRadius, look_.highlighted);
  }
  if (marks_.selected) {
    painter.StrokeRect(CellRect(*marks_.selected), side * kCornerRadius, side * kSelectedStroke,
                       look_.selected);
  }
  for (const Cell cell : marks_.targets) {
    // A capture is drawn only if it is among the targets too; a cell listed in captures alone gets
    // no mark.
    const bool capture = std::ranges::find(marks_.captures, cell) != marks_.captures.end();
    if (capture) {
      const Rect ring = CellRect(cell);
      // The ring is inset by 6% of the side all round, which on a cell of 40 units is 2.4, leaving
      // a ring 35.2 wide that keeps clear of the neighbouring cells.
      painter.StrokeRect({ring.min + Vec2{side, side} * 0.06f, ring.max - Vec2{side, side} * 0.06f},
                         side, side * kCaptureRing, look_.capture);
    } else {
      painter.FillCircle(CenterOf(cell), side * kTargetDot, look_.target);
    }
  }
}

}  // namespace merivalo
