/*
 * Paints the pieces of the brick game in two ways. The Graphic classes draw around their object's
 * own centre each time Draw runs, while the free functions assemble child objects with images and
 * hand back those the caller has to move or fill. The ball keeps a history: FixedUpdate records
 * its places and Draw turns them into a trail. The look of a power-up, both sprite and colour,
 * comes from one table indexed by its kind.
 */
#include "games/brick_breaker/views.h"

#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/shape.h"
#include "games/brick_breaker/field.h"
#include "shell/kit/theme.h"

namespace merivalo::brick_breaker {
namespace {

// This is both the number of places kept and the divisor of the fade, so a longer trail also fades
// more slowly.
constexpr size_t kTrailLength = 7;

struct PowerUpLook {
  const char* sprite;
  Color color;
};

// In the order of PowerUpKind.
constexpr PowerUpLook kPowerUpLooks[] = {{"brick_breaker/power_long", theme::kGreen},
                                         {"brick_breaker/power_multiball", theme::kViolet},
                                         {"brick_breaker/power_shield", theme::kSky},
                                         {"brick_breaker/power_shots", theme::kCoral},
                                         {"brick_breaker/power_superball", theme::kOrange}};

// The enum's value is used directly as the index, with no range check, so a new kind needs its
// entry at the matching position in the table.
const PowerUpLook& LookOf(PowerUpKind kind) { return kPowerUpLooks[static_cast<int>(kind)]; }

Rect Square(float side) { return Rect::Around({}, {side, side}); }

// Specks in the night behind the field, the same ones in every frame.
class Stars : public Graphic {
 public:
  void Draw(Painter& painter) const override {
    constexpr int kCount = 36;
    constexpr float kSpread = 0.47f;
    // A new generator with a fixed seed on each call repeats the same sequence. With a generator
    // that lived on between frames the specks would jump about.
    Rng sky(7);
    for (int i = 0; i < kCount; ++i) {
      // The range is a share of the field's size, so the centres stay within 47% of it on either
      // side of the middle, which leaves a 3% margin at the edges.
      const Vec2 place{sky.Range(-kSpread, kSpread), sky.Range(-kSpread, kSpread)};
      const float brightness = sky.Value();
      painter.FillCircle(place * kFieldSize, Lerp(0.7f, 1.5f, brightness),
                         theme::kMist.WithAlpha(Lerp(0.15f, 0.4f, brightness)));
    }
  }
};

}  // namespace

void BrickView::Draw(Painter& painter) const {
  static const Sprite kBlock("brick_breaker/block");
  const Rect cell = Rect::Around({}, kCellSize * grown);
  // The tinted block goes first and the face on top without a tint, so that the markings are not
  // recoloured.
  painter.DrawSprite(kBlock, cell, {.tint = tint});
  painter.DrawSprite(face, cell);
}

void BallView::FixedUpdate() {
  // Positions are relative to the parent, so places noted under another parent mean nothing here.
  // The exchange stores the present parent and yields the former one for the comparison.
  if (std::exchange(trail_space_, object().Parent()) != object().Parent()) trail_.clear();
  trail_.push_front(object().position);
  if (trail_.size() > kTrailLength) trail_.pop_back();
}

void BallView::Draw(Painter& painter) const {
  static const Sprite kGlow("kit/glow"), kBall("brick_breaker/ball"),
      kSuperball("brick_breaker/superball");
  const Color aura = blazing ? theme::kOrange : theme::kSky;
  // After a change of parent the trail is left out until the next FixedUpdate has cleared it.
  if (trail_space_ == object().Parent()) {
    // Starts at zero, the ball's own centre, because the places below are taken relative to the
    // ball.
    Vec2 ahead;
    for (size_t i = 0; i < trail_.size(); ++i) {
      const Vec2 place = trail_[i] - object().position;
      // Falls from 1 for the newest place to 1/7, about 0.14, for the seventh.
      const float strength = 1 - static_cast<float>(i) / kTrailLength;
      const Color shade = aura.WithAlpha(strength * (blazing ? 0.6f : 0.22f));
      // A second circle halfway to the place before it closes the gaps that a fast ball would
      // leave.
      for (const Vec2 point : {Lerp(ahead, place, 0.5f), place}) {
        painter.FillCircle(point, kBallRadius * Lerp(0.3f, 1.f, strength), shade);
      }
      ahead = place;
    }
  }
  painter.DrawSprite(kGlow, Square(kBallRadius * (blazing ? 7 : 4)),
                     {.tint = aura.WithAlpha(0.7f)});
  painter.DrawSprite(blazing ? kSuperball : kBall, Square(kBallRadius * (blazing ? 3 : 2)));
}

void DangerLine::Draw(Painter& painter) const {
  constexpr float kStride = 14, kHaze = 26;
  const float width = object().Size().x;
  painter.FillRect({{-width / 2, -kHaze}, {width / 2, 0}}, 0,
                   {theme::kCoral.WithAlpha(0.12f), theme::kCoral.WithAlpha(0)});
  // A width of 100 gives 7 whole dashes with centres from -42 to 42. Subtracting half of (dashes -
  // 1) keeps the row centred for odd and even counts alike.
  const int dashes = static_cast<int>(width / kStride);
  for (int i = 0; i < dashes; ++i) {
    painter.FillRect(Rect::Around({(i - (dashes - 1) / 2.f) * kStride, 0}, {8, 2}), 1,
                     theme::kCoral.WithAlpha(0.7f));
  }
}

std::vector<Object*> DrawPaddle(Object& paddle) {
  auto& glow = paddle.Child("Glow")
                   .Stretch({-4, -22, -22, -22})
                   .Add<Image>("kit/glow", theme::kSky.WithAlpha(0.5f));
  // The glow has to stretch with the paddle, which is far wider than it is high.
  glow.options.keep_aspect = false;

  std::vector<Object*> guns;
  for (const float side : {0.f, 1.f}) {
    Object& gun = paddle.Child("Gun").Pin({side, 1}).Sized(12, 24);
    // Moves each gun half a unit inwards from its edge: side 0 gives +0.5 and side 1 gives -0.5.
    // The left gun is therefore first in the returned list.
    gun.At((0.5f - side) * kUnit, 0).Add<Image>("brick_breaker/gun");
    guns.push_back(&gun);
  }
  // Slicing keeps the ends of the bar in shape while its middle takes up the change in width.
  paddle.Child("Bar").Stretch().Add<Image>("brick_breaker/paddle").options.slice =
      Insets::Sides(22);
  return guns;
}

Object& AddShotView(Object& parent, Vec2 position) {
  Object& shot = parent.Child("Shot").At(position).Sized(6, 18);
  shot.Add<Image>("brick_breaker/shot");
  return shot;
}

Object& AddPowerUpView(Object& parent, PowerUpKind kind, Vec2 position) {
  Object& drop = parent.Child("PowerUp").At(position).Sized(30, 30);
  // The glow is larger than its parent on purpose: 56 around 30 leaves 13 showing on each side.
  drop.Child("Glow").Sized(56, 56).Add<Image>("kit/glow", ColorOf(kind).WithAlpha(0.6f));
  drop.Child("Badge").Stretch().Add<Image>(LookOf(kind).sprite);
  return drop;
}

Color ColorOf(PowerUpKind kind) { return LookOf(kind).color; }

Object& DrawCabinet(Object& board) {
  constexpr float kRadius = 10;
  // The board must be wider than the field, as half the difference becomes the thickness of the
  // rim. Adding it to the corner radius leaves the inner corners at kRadius.
  const float rim = (board.Size().x - kFieldSize.x) / 2;
  board.Add<Gradient>(Color::Hex(0x1A1450), Color::Hex(0x0C0A2A), kRadius + rim);
  board.Add<Stars>();

  Object& inside = board.Child("Field").Sized(kFieldSize);
  inside.Add<Mask>();
  board.Child("Rim").Stretch().Add<Shape>(Color::Hex(0x7A62E8), kRadius + rim).stroke = rim;
  return inside;
}

}  // namespace merivalo::brick_breaker
