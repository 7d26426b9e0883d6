/*
 * Draws the tic-tac-toe board and reports taps on it. BoardView creates the cells and forwards
 * each tap with its index through OnCellTapped, without judging whether the move is allowed. The
 * marks are stored in the cells themselves: Show writes them, and Marks gathers them into a Board
 * for the rules.
 */
#include "games/tic_tac_toe/board_view.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/slab.h"

namespace merivalo::tic_tac_toe {
namespace {

// Cells of 98 at a pitch of 107 leave gaps of 9. Three of them span 2 * 107 + 98 = 312, which
// leaves 12 on each side of the 336 wide slab.
constexpr float kCellSize = 98;
constexpr float kCellPitch = 107;
constexpr float kBoardLip = 6;
constexpr float kMarkSeconds = 0.25f;
constexpr float kStrikeSeconds = 0.3f;

const Clip kMarkClip = "tic_tac_toe/mark";

Vec2 CenterOf(int cell) {
  // Half the lip's height centres the cells on the face of the slab, without its lip.
  return kBoard.CenterOf(kBoard.CellAt(cell), kCellPitch) + Vec2{0, kBoardLip / 2};
}

}  // namespace

Sprite SpriteOf(Mark mark) {
  if (mark == Mark::Empty) return {};
  return mark == Mark::Human ? "tic_tac_toe/o" : "tic_tac_toe/x";
}

void TTT_Cell::OnCreate() {
  // Takes no taps until the board is made interactable for the human's turn.
  interactable = false;
  object().Add<Slab>(theme::kCream, 18.f);
  mark_ = &object().Child("Mark").At(0, 2).Sized(68, 68);
  mark_->Add<Image>();
}

void TTT_Cell::SetValue(Mark value) {
  _value = value;
  // An empty mark gives an empty sprite, so the same call also clears a cell.
  mark_->Get<Image>()->sprite = SpriteOf(value);
}

void TTT_Cell::PlayMarking() {
  AudioManager::Instance->PlaySound(kMarkClip, 1, EffectsRandom().Range(0.8f, 1.2f));
  tween::PopIn(*mark_, kMarkSeconds);
}

void BoardView::OnCreate() {
  object().Sized(kSize).Add<Slab>(theme::kIndigo, 26.f, kBoardLip);
  for (int index = 0; index < kCellCount; ++index) {
    Object& cell = object().Child("Cell").At(CenterOf(index)).Sized(kCellSize, kCellSize);
    _cells[index] = &cell.Add<TTT_Cell>();
    // The index is captured by value, as the loop variable is gone by the time of a tap.
    _cells[index]->OnTap.Add(this, [this, index](const PointerEvent&) { OnCellTapped(index); });
  }
}

Board BoardView::Marks() const {
  Board board;
  std::ranges::transform(_cells, board.begin(), &TTT_Cell::Value);
  return board;
}

void BoardView::Show(const Board& board) {
  for (int index = 0; index < kCellCount; ++index) _cells[index]->SetValue(board[index]);
}

void BoardView::SetInteractable(bool interactable) {
  // A marked cell takes taps too, so that the game can refuse them.
  for (TTT_Cell* cell : _cells) cell->interactable = interactable;
}

void BoardView::StrikeThrough(Triple line) {
  const Vec2 first = CenterOf(line.front());
  const Vec2 last = CenterOf(line.back());
  // The stroke runs 34 past the centres of both end cells: along a row it is 214 + 68 = 282 long.
  const Vec2 overhang = (last - first).Normalized() * 34;
  const Vec2 from = first - overhang;
  // Both points start at the same place, and the tween moves only the last one, so the line grows
  // from one end. The tween works on an element of the vector, which must not be resized
  // meanwhile.
  Line& stroke = object().Child("Strike").Add<Line>(theme::kGold, 12.f, std::vector{from, from});
  tween::To(stroke, stroke.points.back(), last + overhang, kStrikeSeconds);
}

}  // namespace merivalo::tic_tac_toe
