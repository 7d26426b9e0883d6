/*
 * Draws a minefield in a single graphic and turns taps on it into cells. A child CellBoard catches
 * the taps and answers where a cell lies in the world, while Draw reads the field through a
 * pointer and never changes it. SquareRect maps field cells to rectangles for both passes of Draw:
 * first grounds and icons, then the rims between opened and closed squares.
 */
#include "games/minesweeper/board_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/render/painter.h"
#include "shell/kit/cell_board.h"
#include "shell/kit/theme.h"

namespace merivalo::minesweeper {
namespace {

constexpr Color kLawnLight = Color::Hex(0x7ED46B);
constexpr Color kLawnDark = Color::Hex(0x6BC25B);
constexpr Color kSandLight = Color::Hex(0xFFF1D6);
constexpr Color kSandDark = Color::Hex(0xF5E3C0);
constexpr Color kRim = Color::Hex(0x3E8E3A);
constexpr Color kMineColor = theme::kCoral;
constexpr float kRimWidth = 2;
constexpr float kIconShare = 0.7f;
constexpr float kNumberShare = 0.62f;

// The colour of each count, from 1.
constexpr std::array<Color, 8> lColoresMinas{
    Color::Hex(0x2F6FE0), Color::Hex(0x1F9D55), Color::Hex(0xE5484D), Color::Hex(0x6C4BD8),
    Color::Hex(0xB35C1E), Color::Hex(0x138D90), Color::Hex(0x2A2350), Color::Hex(0x6B6B7B)};

}  // namespace

// WorldCenterOf and SetInteractable use `taps_` without a check, so they may be called only after
// this has run.
void MinefieldView::OnCreate() {
  taps_ = &object().Child("Squares").Stretch().Add<CellBoard>(kBoard);
  taps_->OnCellTapped.Add(this, [this](Cell cell) { OnSquareTapped(cell); });
}

Vec2 MinefieldView::WorldCenterOf(Cell cell) const { return taps_->WorldCenterOf(cell); }

void MinefieldView::SetInteractable(bool interactable) { taps_->SetInteractable(interactable); }

// Stretches the shown part over the whole rectangle. At full size a square is 336 / 10 = 33.6 wide
// and 504 / 15 = 33.6 high. Rows count downwards while y grows upwards, so the added 1 gives the
// lower edge: row 0 starts at max.y - 33.6.
Rect MinefieldView::SquareRect(Cell cell) const {
  const Rect rect = object().LocalRect();
  const Vec2 pitch{rect.Width() / static_cast<float>(shown_.columns),
                   rect.Height() / static_cast<float>(shown_.rows)};
  const Vec2 corner{rect.min.x + pitch.x * static_cast<float>(cell.column - corner_.column),
                    rect.max.y - pitch.y * static_cast<float>(cell.row - corner_.row + 1)};
  return {corner, corner + pitch};
}

void MinefieldView::Draw(Painter& painter) const {
  if (!field_) return;
  std::vector<Cell> cells;
  // Shifted into field coordinates, so the lookups and the chequer pattern do not depend on which
  // part is shown.
  for (const Cell cell : shown_.Cells()) cells.push_back(cell + corner_);
  for (const Cell cell : cells) {
    const Square& square = field_->At(cell);
    const Rect rect = SquareRect(cell);
    const bool even = (cell.column + cell.row) % 2 == 0;
    const bool exploded = std::ranges::find(exploded_, cell) != exploded_.end();
    const Color ground = exploded         ? kMineColor
                         : square.abierto ? (even ? kSandLight : kSandDark)
                                          : (even ? kLawnLight : kLawnDark);
    painter.FillRect(rect, 0, ground);
    const Rect icon = Rect::Around((rect.min + rect.max) / 2, rect.Size() * kIconShare);
    // After the reveal, a closed square with a wrong flag gets no icon at all, since it has no
    // mine to show.
    const bool mine_shows = square.tieneMina && (exploded || reveal_ || square.abierto);
    // A flag on a closed square shows, even on one that went off and was closed again.
    if (square.marcadoMina && !square.abierto && !reveal_) {
      painter.DrawSprite("minesweeper/flag", icon);
    } else if (mine_shows) {
      painter.DrawSprite("minesweeper/mine", icon);
    } else if (square.abierto && square.numMinasCerca > 0) {
      // A square has at most eight neighbours, so a count of 1 to 8 maps to colour index 0 to 7.
      painter.DrawText(
          std::to_string(square.numMinasCerca), rect,
          theme::Bold(rect.Height() * kNumberShare, lColoresMinas[square.numMinasCerca - 1]));
    }
  }
  // The rims of opened squares, on each side that faces a closed one.
  for (const Cell cell : cells) {
    if (!field_->At(cell).abierto) continue;
    const Rect rect = SquareRect(cell);
    const auto closed = [this](Cell next) {
      // Tested against the whole board, not the shown part, so a square at the edge of a tutorial
      // picture still gets a rim towards a closed neighbour outside it. The bounds check must come
      // before the lookup.
      return kBoard.Contains(next) && !field_->At(next).abierto;
    };
    if (closed(cell + step::kUp))
      painter.FillRect({{rect.min.x, rect.max.y - kRimWidth}, rect.max}, 0, kRim);
    if (closed(cell + step::kDown))
      painter.FillRect({rect.min, {rect.max.x, rect.min.y + kRimWidth}}, 0, kRim);
    if (closed(cell + step::kLeft))
      painter.FillRect({rect.min, {rect.min.x + kRimWidth, rect.max.y}}, 0, kRim);
    if (closed(cell + step::kRight))
      painter.FillRect({{rect.max.x - kRimWidth, rect.min.y}, rect.max}, 0, kRim);
  }
}

}  // namespace merivalo::minesweeper
