/*
 * Builds the called balls and the board of all numbers. A ball is a coloured shell, a face and a
 * number; each new call moves it along the strip through ActualizarPosicion, until it shrinks away
 * and Leave destroys it. The board holds no objects for its numbers: MarcarNumeros sets a flag,
 * and Draw paints circles and text from the flags.
 */
#include "games/bingo/ball_view.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/painter.h"
#include "games/bingo/colours.h"
#include "shell/kit/theme.h"

namespace merivalo::bingo {
namespace {

constexpr float kMoveSeconds = 1;
constexpr float kEntranceSeconds = 0.35f;
// Against the ball's size: the rim round the face, and the number, big enough to read on the
// smaller balls too.
constexpr float kFaceInset = 0.17f;
constexpr float kNumberSize = 0.38f;

// Where a ball goes: the middle of a place, wherever its pivot lies.
Vec2 MiddleOf(const Object& place) { return place.ToWorld()(place.LocalRect().Center()); }

}  // namespace

Object& AddBall(Object& parent, int number, float size) {
  Object& ball = parent.Child("Ball").Sized(size, size);
  ball.Add<Image>("bingo/ball_shell", ColumnColour(ColumnOf(number)));
  Object& face = ball.Child("Face").Stretch(Insets::All(size * kFaceInset));
  face.Add<Image>("bingo/ball_face");
  face.Child("Number").Stretch().Add<Label>(std::to_string(number),
                                            theme::Bold(size * kNumberSize, theme::kInk));
  return ball;
}

void Ctrl_NumeroSalido::OnCreate() {
  object().Sized(kSize, kSize);
  shell_ = &object().Add<Image>("bingo/ball_shell", ColumnColour(ColumnOf(number_)));
  const float inset = kSize * kFaceInset;
  Object& face = object().Child("Face").Stretch(Insets::All(inset));
  face.Add<Image>("bingo/ball_face");
  label_ = &face.Child("Number").Stretch().Add<Label>(
      std::to_string(number_), theme::Bold(kSize * kNumberSize, theme::kInk));
}

// The ball's age picks its move: 0 pops in where it is, 1 to 4 go to entries 0 to 3 of the strip's
// places, and anything later leaves for good.
void Ctrl_NumeroSalido::ActualizarPosicion(int iPos) {
  Object& ball = object();
  if (iPos == 0) {
    tween::PopIn(ball, kEntranceSeconds);
    return;
  }
  if (iPos <= 4) {
    const Object* place = strip_.lNumAnterioresPos[iPos - 1];
    // With no such place the ball stays where it is, at its present size.
    if (!place) return;
    tween::MoveInWorld(ball, MiddleOf(*place), kMoveSeconds);
    tween::Scale(ball, Ctrl_NumeroSalido::kSmallScale, kMoveSeconds);
    // A full turn, so the number ends upright again if it was so before.
    if (iPos >= 2) tween::Rotate(ball, ball.rotation - 360, kMoveSeconds);
    return;
  }
  // Without a button the ball fades and shrinks on the spot.
  if (strip_.botVerNumeros) {
    tween::MoveInWorld(ball, MiddleOf(*strip_.botVerNumeros), kMoveSeconds);
  }
  tween::Tint(*shell_, Color{1, 1, 1, 0}, kMoveSeconds);
  tween::Fade(*label_, 0, kMoveSeconds);
  tween::Scale(ball, 0, kMoveSeconds);
  tween::Rotate(ball, ball.rotation - 360, kMoveSeconds);
  StartRoutine(Leave());
}

Routine Ctrl_NumeroSalido::Leave() {
  // Lasts as long as the tweens started beside it, so the ball is not destroyed in the middle of
  // its flight.
  co_await Seconds(kMoveSeconds);
  object().Destroy();
}

void Ctrl_MatrizNumeros::MarcarNumeros(int number) {
  if (number >= 1 && number <= kBalls) called_[number - 1] = true;
}

void Ctrl_MatrizNumeros::Draw(Painter& painter) const {
  const Rect area = object().LocalRect();
  // Rounded up, so that a last row that is not full still counts: (75 + 9) / 10 = 8.
  constexpr int kRows = (kBalls + kColumns - 1) / kColumns;
  // The smaller pitch keeps the cells square and the whole grid inside the area: at 280 by 224
  // both are 28.
  const float pitch = std::min(area.Width() / kColumns, area.Height() / kRows);
  const Vec2 corner{area.Center().x - kColumns * pitch / 2, area.Center().y + kRows * pitch / 2};
  for (int number = 1; number <= kBalls; ++number) {
    const int column = ColumnOf(number);
    const int place = number - 1;
    // Number 37 has place 36, so it lies in column 6 of row 3: 6.5 pitches right of the top left
    // corner and 3.5 below it.
    const Vec2 center =
        corner + Vec2{(place % kColumns + 0.5f) * pitch, -(place / kColumns + 0.5f) * pitch};
    const bool called = called_[number - 1];
    painter.FillCircle(center, pitch * 0.45f, called ? ColumnColour(column) : theme::kPaleLilac);
    const Rect cell{center - Vec2{pitch, pitch} / 2, center + Vec2{pitch, pitch} / 2};
    painter.DrawText(std::to_string(number), cell,
                     theme::Bold(pitch * 0.44f, called ? kWhite : theme::kInk));
  }
}

}  // namespace merivalo::bingo
