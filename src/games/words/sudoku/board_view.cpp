/*
 * Draws a sudoku board as a single graphic and turns taps on its cells into square indices. The
 * board is read afresh through a pointer at each Draw, so a changed number shows without a call
 * here, while background colours are kept per square and change through the colour setters.
 * SquareRect is the shared geometry: backgrounds, digits, the selection frame and the particles
 * take their places from it. Update advances the growth timers that Draw turns into digit sizes.
 */
#include "games/words/sudoku/board_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/particles.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "shell/kit/cell_board.h"
#include "shell/kit/theme.h"

namespace merivalo::sudoku {
namespace {

constexpr Color kPlainBox = kWhite;
constexpr Color kFrame = theme::kInk;
// Given digits are bold and dark, the player's lighter and in indigo, so that they differ by more
// than their hue.
constexpr Color kGivenInk = theme::kInk;
constexpr Color kEnteredInk = theme::kIndigo;
constexpr Color kWrongInk{1, 0, 0, 1};
constexpr Color kSelectedFrame = theme::kGold.Darker(0.1f);
constexpr Color kClueSparks = theme::kGold;
constexpr Color kWrongSparks = theme::kCoral;

constexpr float kOuter = 6;
constexpr float kBoxGap = 3;
constexpr float kCellGap = 1;
constexpr float kRadius = 14;
constexpr float kSquareRadius = 3;
constexpr float kSelectedStroke = 3;
constexpr float kDigitShare = 0.66f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kGrowth = 0.35f;

// The side of a square, so that nine of them, their gaps and the frame fill the board.
constexpr float kPitch = (BoardView::kSize.x - 2 * kOuter - 2 * kBoxGap - 6 * kCellGap) / kSide;

// Where square `n` of a row or a column begins, from the frame's inner edge.
constexpr float Offset(int n) { return n * kPitch + (n / 3) * kBoxGap + (n - n / 3) * kCellGap; }

}  // namespace

// Converts from hue, saturation and value to RGB, with the hue running from 0 to 1. Each channel
// lies between `high` and `low`: at hue 0 red stays high while green and blue drop to low, and at
// 1/3 green is the high one. Black has saturation 0, which avoids a division by zero. The result
// is opaque whatever the alpha of `color`.
Color WithHue(Color color, float hue) {
  const float high = std::max({color.r, color.g, color.b});
  const float low = std::min({color.r, color.g, color.b});
  const float saturation = high > 0 ? (high - low) / high : 0;
  const auto channel = [&](float n) {
    const float k = std::fmod(n + hue * 6, 6.f);
    return high - high * saturation * std::clamp(std::min(k, 4 - k), 0.f, 1.f);
  };
  return {channel(5), channel(3), channel(1), 1};
}

void BoardView::OnCreate() {
  object().Sized(kSize);
  taps_ = &object().Child("Squares").Stretch(Insets::All(kOuter)).Add<CellBoard>(kBoard);
  taps_->OnCellTapped.Add(this, [this](Cell cell) { OnSquareTapped(kBoard.IndexOf(cell)); });
  // The array starts out as zeros, and 0 means a growth that has just begun, so the squares must
  // be put to rest here.
  growing_.fill(-1);
  SetBaseColors(theme::kLilac);
}

// Leaves the background colours alone; SetBaseColors has to follow to clear those of the last
// puzzle. The pointer stays good when the caller assigns a new puzzle to the same board object.
void BoardView::Show(const SudokuBoard& board) {
  board_ = &board;
  growing_.fill(-1);
  ShowSelector(std::nullopt);
}

void BoardView::SetBaseColors(Color even_color) {
  even_color_ = even_color;
  for (int i = 0; i < kCells; ++i) SetBaseColor(i);
}

Color BoardView::GetBaseColor(int index) const {
  return IsEvenQuadrant(index) ? even_color_ : kPlainBox;
}

Color BoardView::DigitColor(int index) const {
  if (!board_ || board_->IsLocked(index)) return kGivenInk;
  // An empty square is not counted as wrong.
  const bool wrong = board_->IsFilled(index) && !board_->IsCorrect(index);
  return red_wrong_ && wrong ? kWrongInk : kEnteredInk;
}

void BoardView::ShowSelector(std::optional<int> index) { selected_ = index; }

// A call during a growth starts it over.
void BoardView::GrowEffect(int index) { growing_[index] = 0; }

void BoardView::Explode(int index) {
  Particles::PlayOnce(object(), SquareRect(index).Center(), ParticleStyle::Burst(kWrongSparks));
}

void BoardView::ClueExplode(int index) {
  Particles::PlayOnce(object(), SquareRect(index).Center(), ParticleStyle::Sparks(kClueSparks));
}

Vec2 BoardView::WorldCenterOf(int index) const {
  return object().ToWorld()(SquareRect(index).Center());
}

void BoardView::SetInteractable(bool interactable) { taps_->SetInteractable(interactable); }

void BoardView::Update() {
  for (float& seconds : growing_) {
    if (seconds < 0) continue;
    seconds += Time::Delta();
    if (seconds >= kGrowSeconds) seconds = -1;
  }
}

Rect BoardView::SquareRect(int index) const {
  const Rect rect = object().LocalRect();
  // Rows count downwards while y grows upwards, so the pitch is taken off as well to reach the
  // lower corner. A square is 320 / 9 = 35.56 wide; row or column 4 begins at 4 * 35.56 + 3 + 3 =
  // 148.2, having passed one box gap and three cell gaps.
  const Vec2 corner{rect.min.x + kOuter + Offset(GetColFromIndex(index)),
                    rect.max.y - kOuter - Offset(GetRowFromIndex(index)) - kPitch};
  return {corner, corner + Vec2{kPitch, kPitch}};
}

void BoardView::Draw(Painter& painter) const {
  painter.FillRect(object().LocalRect(), kRadius, kFrame);
  for (int i = 0; i < kCells; ++i) {
    const Rect rect = SquareRect(i);
    painter.FillRect(rect, kSquareRadius, colors_[i]);
    if (!board_ || !board_->IsFilled(i)) continue;
    float scale = 1;
    // Half a sine wave: the scale is 1 at the start, 1.35 after 0.125 seconds and 1 again at 0.25,
    // so the digit ends without a jump.
    if (growing_[i] >= 0) scale += kGrowth * std::sin(kPi * growing_[i] / kGrowSeconds);
    const Rect digit = Rect::Around(rect.Center(), rect.Size() * scale);
    TextStyle style = theme::Bold(kPitch * kDigitShare * scale, DigitColor(i));
    if (!board_->IsLocked(i)) style.font = Font::SemiBold;
    painter.DrawText(std::to_string(board_->GetNumber(i)), digit, style);
  }
  // Above the neighbours' backgrounds.
  if (selected_) {
    const Rect rect = SquareRect(*selected_);
    painter.StrokeRect(Rect::Around(rect.Center(), rect.Size() + Vec2{2, 2}), kSquareRadius + 1,
                       kSelectedStroke, kSelectedFrame);
  }
}

}  // namespace merivalo::sudoku
