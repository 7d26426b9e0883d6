/*
 * Draws the grid of squares, reports taps on it and shows what the controller decides; it knows no
 * rules and keeps no score. OnCreate fits the squares to the slab and lays the strokes and the tap
 * layer over them. Taps leave through OnCellTapped in the game's row order, and the controller
 * answers with Write, MarkLast and AddStroke.
 */
#include "games/sos/board_view.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/kit/cell_board.h"
#include "shell/kit/slab.h"

namespace merivalo::sos {
namespace {

constexpr float kBoardLip = 6;
constexpr float kBoardInset = 10;
constexpr float kCellShare = 0.88f;
constexpr float kLetterShare = 0.62f;
constexpr float kCellRadius = 10;
constexpr float kCellLip = 3;
constexpr float kStrokeWidth = 7;
constexpr float kWriteSeconds = 0.22f;
constexpr float kStrokeSeconds = 0.25f;
constexpr Color kSea = Color::Hex(0x1C7FB8);

}  // namespace

Sprite SpriteOf(Letter letter) {
  switch (letter) {
    case Letter::S:
      return "sos/s";
    case Letter::O:
      return "sos/o";
    case Letter::None:
      break;
  }
  return {};
}

void Ctrl_Casilla::OnCreate() {
  // An empty square is one picture that all share; the last one written is lit in its colour.
  plain_ = &object().Add<Image>(SlabPicture(object().Size(), theme::kCream, kCellRadius, kCellLip));
  plain_->options.keep_aspect = false;
  imgFondo = &object().Add<Slab>(theme::kCream, kCellRadius, kCellLip);
  // Exactly one of the two backgrounds is enabled at a time; Show keeps that so from here on.
  imgFondo->SetEnabled(false);
  Object& letter =
      object().Child("Letter").Stretch(Insets::All(object().Size().x * (1 - kLetterShare) / 2));
  imgRelleno = &letter.Add<Image>();
}

void Ctrl_Casilla::Write(Letter letter, Color color) {
  letra = letter;
  colorLetra = color;
  Show();
  if (letter != Letter::None) tween::PopIn(imgRelleno->object(), kWriteSeconds);
}

void Ctrl_Casilla::SetLast(bool last) {
  last_ = last;
  Show();
}

// Derives the whole look from letra, colorLetra and last_, so it can run after any change to them.
// An empty square is never lit, even while it is marked as last.
void Ctrl_Casilla::Show() {
  imgRelleno->sprite = SpriteOf(letra);
  const bool lit = last_ && letra != Letter::None;
  imgRelleno->color = lit ? kWhite : colorLetra;
  imgFondo->face = colorLetra;
  imgFondo->SetEnabled(lit);
  plain_->SetEnabled(!lit);
}

void BoardView::OnCreate() {
  object().Sized(kSize).Add<Slab>(kSea, 24.f, kBoardLip);
  // Centred and only as large as the squares, so that the taps stretched over it fall on them.
  Object& grid = object().Child("Squares").At(0, kBoardLip / 2);
  const Vec2 room = kSize - Vec2{2 * kBoardInset, 2 * kBoardInset};
  // The tighter direction decides, which keeps squares square: 7 by 7 gives 316 / 7, about 45.1,
  // and 5 columns by 7 rows gives the same.
  pitch_ = std::min(room.x / static_cast<float>(shape_.columns),
                    room.y / static_cast<float>(shape_.rows));
  grid.Sized(pitch_ * static_cast<float>(shape_.columns), pitch_ * static_cast<float>(shape_.rows));
  for (int row = 0; row < shape_.rows; ++row) {
    for (int column = 0; column < shape_.columns; ++column) {
      Object& cell =
          grid.Child("Cell").At(CenterOf({column, row})).Sized(Vec2{1, 1} * pitch_ * kCellShare);
      // Squares are stored row by row from row 0, the order in which At looks them up by IndexOf.
      cells_.push_back(&cell.Add<Ctrl_Casilla>());
    }
  }
  strokes_ = &grid.Child("Strokes").Stretch();
  // Its rows go downwards; the game's go up.
  taps_ = &grid.Child("Taps").Stretch().Add<CellBoard>(shape_);
  // With 7 rows, a tap on the top row arrives as 0 and leaves as 6.
  taps_->OnCellTapped.Add(
      this, [this](Cell cell) { OnCellTapped({cell.column, shape_.rows - 1 - cell.row}); });
}

// An index past the last square throws std::out_of_range.
Ctrl_Casilla& BoardView::At(Cell cell) const { return *cells_.at(shape_.IndexOf(cell)); }

// Measured from the middle of the grid: with 7 columns, column 3 lies at 0 and column 0 at -3
// pitches.
Vec2 BoardView::CenterOf(Cell cell) const {
  return Vec2{static_cast<float>(cell.column) - (shape_.columns - 1) / 2.f,
              static_cast<float>(cell.row) - (shape_.rows - 1) / 2.f} *
         pitch_;
}

void BoardView::SetInteractable(bool interactable) { taps_->SetInteractable(interactable); }

// The old mark goes before last_ is overwritten, so at most one square is marked, and marking the
// same square twice leaves it marked.
void BoardView::MarkLast(std::optional<Cell> cell) {
  if (last_) At(*last_).SetLast(false);
  last_ = cell;
  if (last_) At(*last_).SetLast(true);
}

Object& BoardView::AddStroke(const SosLine& line, Color color) {
  Object& stroke = strokes_->Child("Stroke").At(CenterOf(line.middle));
  // The outer letters lie 2 pitches apart, or 2.83 (twice the root of 2) on a diagonal; the extra
  // half pitch lets the stroke reach a quarter pitch past each centre.
  const float length =
      pitch_ * (line.step.column != 0 && line.step.row != 0 ? 2.83f : 2) + pitch_ * 0.5f;
  stroke.Sized(length, kStrokeWidth).Rotated(StrokeDegrees(line.step));
  stroke.Add<merivalo::Shape>(color.WithAlpha(0.6f), merivalo::Shape::kRound);
  // Starts with no length, so that the tween draws it outwards.
  stroke.scale = {0, 1};
  tween::Scale(stroke, 1, kStrokeSeconds).Eased(Ease::OutBack);
  return stroke;
}

}  // namespace merivalo::sos
