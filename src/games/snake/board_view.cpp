/*
 * Draws the snake's board and plays the short effects on it. BoardView stacks the lawn, the items
 * and a masked layer for the snake, and adds points and particles to itself when asked. The "+n"
 * labels remove themselves when their float ends, so callers start an effect and keep nothing.
 */
#include "games/snake/board_view.h"

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/render/label.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"
#include "shell/kit/floating_text.h"
#include "shell/kit/theme.h"

namespace merivalo::snake {
namespace {

constexpr Color kFrameColor = Color::Hex(0x0F5A43);
constexpr Color kDarkGrass = Color::Hex(0x1C8A5E);
constexpr Color kLightGrass = Color::Hex(0x219668);
constexpr float kGrassRadius = 7;
// The radius grows by the frame's width, 7 + 6 = 13, so the outer corner runs parallel to the
// inner one.
constexpr float kFrameRadius = kGrassRadius + Lawn::kFrame;

// Keeps a "+n" at the edge within the board.
constexpr Insets kPointsMargin{.top = kFloatRise + 20, .right = 30, .left = 30};
constexpr float kShakeSeconds = 0.35f;

}  // namespace

void Lawn::Draw(Painter& painter) const {
  const Rect grass = Rect::Around({}, Vec2{columns_, rows_} * kCellSize);
  // The frame is an outline and its lip a strip, so that the large middle is painted only once.
  const Rect frame = grass.Inset(-kFrame);
  // Reaches kLip below the frame, and one cell up from its lower edge so that the rounded upper
  // corners vanish under the grass and the frame, which are painted later.
  const Rect lip{frame.min - Vec2{0, kLip}, {frame.max.x, frame.min.y + kCellSize}};
  painter.FillRect(lip, kFrameRadius, kFrameColor.Darker(0.3f));
  painter.FillRect(grass, 0, kDarkGrass);
  for (int y = 0; y < rows_; ++y) {
    // Even rows start at column 1 and odd rows at column 0, which makes the chequer. Only the
    // light cells are painted, over grass that is already dark.
    for (int x = 1 - y % 2; x < columns_; x += 2) {
      const Vec2 corner = grass.min + Vec2{x, y} * kCellSize;
      painter.FillRect({corner, corner + Vec2{kCellSize, kCellSize}}, kGrassRadius, kLightGrass);
    }
  }
  painter.StrokeRect(frame, kFrameRadius, kFrame + 0.5f, kFrameColor);
}

void Ctrl_PuntosSnake::OnCreate() {
  txtPuntos = &object().Add<Label>("", theme::Outlined(24, kWhite, kFrameColor.Darker(0.4f), 2.5f));
  // Real time lets the label rise and remove itself even while the game's time is stopped.
  FloatAway(*txtPuntos).RealTime().OnComplete({this, &Ctrl_PuntosSnake::Destruir});
}

void Ctrl_PuntosSnake::SetPuntos(int num) { txtPuntos->SetText("+" + std::to_string(num)); }

void Ctrl_PuntosSnake::Destruir() { object().Destroy(); }

void BoardView::OnCreate() {
  object().Add<Lawn>(numColumnas, numFilas);
  items_ = &object().Child("Items");
  // kSize allows for the lip above and below to stay centred. Taking both off leaves the frame's
  // outer edge, where the mask cuts.
  snake_layer_ = &object().Child("SnakeLayer").Sized(kSize - Vec2{0, 2 * Lawn::kLip});
  snake_layer_->Add<Mask>();
}

void BoardView::ShowPoints(Vec2 at, int points) {
  const Rect room = object().LocalRect().Inset(kPointsMargin);
  // An earlier label nearby gives way, or neither could be read.
  for (Object* child : object().Children()) {
    // Nearby means less than three cells from the new point, measured to where the old label is
    // now.
    if (child->Get<Ctrl_PuntosSnake>() && Distance(child->position, at) < 3 * kCellSize) {
      child->Destroy();
    }
  }
  object()
      .Child("Points")
      .At(std::clamp(at.x, room.min.x, room.max.x), std::min(at.y + kCellSize / 2, room.max.y))
      .Add<Ctrl_PuntosSnake>()
      .SetPuntos(points);
}

void BoardView::ShowCrumbs(Vec2 at, Color color) {
  Particles::PlayOnce(object(), at,
                      {.colors = {color, color.Lighter(0.6f)},
                       .burst = 10,
                       .lifetime = {0.25f, 0.45f},
                       .size = {4, 7},
                       .speed = {70, 150},
                       .drag = 4,
                       .end_scale = 0.3f});
}

// In real time, since a crash in crown rush stops the game's.
void BoardView::ShowCrash(Vec2 at) {
  ParticleStyle stars = ParticleStyle::Sparks(theme::kGold);
  stars.real_time = true;
  Particles::PlayOnce(object(), at, stars);
  tween::Shake(object(), kShakeSeconds, 6, 24).RealTime();
}

}  // namespace merivalo::snake
