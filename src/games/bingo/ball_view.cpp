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
constexpr float kSmallScale = 0.5f;

}  // namespace

Object& AddBall(Object& parent, int number, float size) {
  Object& ball = parent.Child("Ball").Sized(size, size);
  ball.Add<Image>("bingo/ball_shell", ColumnColour(ColumnOf(number)));
  Object& face = ball.Child("Face").Stretch({size * 0.2f, size * 0.2f, size * 0.2f, size * 0.2f});
  face.Add<Image>("bingo/ball_face");
  face.Child("Number").Stretch().Add<Label>(std::to_string(number),
                                            theme::Bold(size * 0.3f, theme::kInk));
  return ball;
}

void Ctrl_NumeroSalido::OnCreate() {
  object().Sized(kSize, kSize);
  shell_ = &object().Add<Image>("bingo/ball_shell", ColumnColour(ColumnOf(number_)));
  Object& face = object().Child("Face").Stretch({15, 15, 15, 15});
  face.Add<Image>("bingo/ball_face");
  label_ = &face.Child("Number").Stretch().Add<Label>(std::to_string(number_),
                                                      theme::Bold(24, theme::kInk));
}

void Ctrl_NumeroSalido::ActualizarPosicion(int iPos) {
  Object& ball = object();
  if (iPos == 0) {
    tween::PopIn(ball, kEntranceSeconds);
    return;
  }
  if (iPos <= 4) {
    const Object* place = strip_.lNumAnterioresPos[iPos - 1];
    if (!place) return;
    tween::MoveInWorld(ball, place->WorldPosition(), kMoveSeconds);
    tween::Scale(ball, kSmallScale, kMoveSeconds);
    if (iPos >= 2) tween::Rotate(ball, ball.rotation - 360, kMoveSeconds);
    return;
  }
  if (strip_.botVerNumeros) {
    tween::MoveInWorld(ball, strip_.botVerNumeros->WorldPosition(), kMoveSeconds);
  }
  tween::Tint(*shell_, Color{1, 1, 1, 0}, kMoveSeconds);
  tween::Fade(*label_, 0, kMoveSeconds);
  tween::Scale(ball, 0, kMoveSeconds);
  tween::Rotate(ball, ball.rotation - 360, kMoveSeconds);
  StartRoutine(Leave());
}

Routine Ctrl_NumeroSalido::Leave() {
  co_await Seconds(kMoveSeconds);
  object().Destroy();
}

void Ctrl_MatrizNumeros::MarcarNumeros(int number) {
  if (number >= 1 && number <= kBalls) called_[number - 1] = true;
}

void Ctrl_MatrizNumeros::Draw(Painter& painter) const {
  const Rect area = object().LocalRect();
  const float pitch = std::min(area.Width() / 15, area.Height() / 5);
  const Vec2 corner{area.Center().x - 7.5f * pitch, area.Center().y + 2.5f * pitch};
  for (int number = 1; number <= kBalls; ++number) {
    const int column = ColumnOf(number);
    const int place = (number - 1) % kBallsPerColumn;
    const Vec2 center = corner + Vec2{(place + 0.5f) * pitch, -(column + 0.5f) * pitch};
    const bool called = called_[number - 1];
    painter.FillCircle(center, pitch * 0.46f, called ? ColumnColour(column) : theme::kPaleLilac);
    const Rect cell{center - Vec2{pitch, pitch} / 2, center + Vec2{pitch, pitch} / 2};
    painter.DrawText(std::to_string(number), cell,
                     theme::Bold(pitch * 0.42f, called ? kWhite : theme::kInk));
  }
}

}  // namespace merivalo::bingo
