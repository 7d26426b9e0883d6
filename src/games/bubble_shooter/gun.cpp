/*
 * Aims and fires the gun, reloads it and flies its shots. While the game is active, each Update
 * moves the shots, follows the pointer and then reads the keys. Shoot moves the active bubble into
 * flights_ and starts Reload, which brings the next bubble up and later makes a new one; _canShoot
 * and _canRotate hold input back in between. Fly carries each shot in small steps until it touches
 * the ceiling or a bubble, then hands it to Game().Land. Angles are in degrees, 0 being straight
 * up and positive to the left.
 */
#include "games/bubble_shooter/gun.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer_area.h"
#include "engine/render/painter.h"
#include "games/bubble_shooter/controller.h"
#include "games/bubble_shooter/views.h"
#include "games/bubble_shooter/zones.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/theme.h"

namespace merivalo::bubble_shooter {
namespace {

constexpr float kDegToRad = 3.14159265f / 180;
constexpr float kRadToDeg = 1 / kDegToRad;
constexpr float kStartSeconds = 0.5f;
constexpr float kRiseSeconds = 0.1f;
constexpr float kGrowSeconds = 0.05f;
constexpr float kKeyTurnSpeed = 90;
constexpr float kGunSize = 96;
// How far a shot moves between two looks at the honeycomb.
constexpr float kFlightStep = kDiameter / 8;
// A shot stops this close to a bubble of the honeycomb, and passes through a cell this close.
constexpr float kTouch = kDiameter * 0.82f;
// Within half a diameter of a cell's centre the shot's own centre lies inside that cell.
constexpr float kThrough = kDiameter / 2;
constexpr int kAimDots = 7;
constexpr float kAimDotGap = 26;

constexpr char kShootClip[] = "bubble_shooter/shoot";
constexpr char kSwapClip[] = "bubble_shooter/swap";

// Gives a vector of length 1, so multiplying it by a speed gives a velocity. At 60 degrees it is
// about (-0.87, 0.5), up and to the left.
Vec2 Direction(float degrees) {
  const float radians = degrees * kDegToRad;
  return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

void BubblePuzzleGun::OnCreate() {
  auto& area = object().Add<PointerArea>();
  // Remembers that the press began in this area, so a drag that started elsewhere cannot begin to
  // aim.
  area.OnDown.Add(this, [this](const PointerEvent&) { pressed_here_ = true; });
  StartRoutine(StartGun());
}

Routine BubblePuzzleGun::StartGun() {
  co_await Seconds(kStartSeconds);
  // The first two bubbles get just a colour; specials are drawn from the first reload on.
  active_ = Bubble{Game().GetValidColor()};
  next_ = Bubble{Game().GetValidColor()};
  grown_ = 0;
  tween::Progress(*this, kGrowSeconds, [this](float t) { grown_ = t; });
  _canShoot = _canRotate = true;
}

void BubblePuzzleGun::Update() {
  if (Game().GameActive()) {
    // Called only during play, so shots hang still in a pause and go on from the same place.
    Fly(Time::Delta());
    Aim();
    if (_canRotate && _canShootTutorial) {
      // Left counts as +1 and right as -1, so both together cancel out. At 90 degrees a second the
      // gun goes from the middle to its limit of 60 in two thirds of a second.
      const int keys = int{KeyHeld(Key::Left)} - int{KeyHeld(Key::Right)};
      angle_ = std::clamp(angle_ + keys * kKeyTurnSpeed * Time::RealDelta(), -kMaxAngle, kMaxAngle);
      if (KeyPressed(Key::Space) || KeyPressed(Key::Up)) Shoot();
    }
    if (KeyPressed(Key::Down)) SwitchBubble();
  }
  // Outside the test for play, so a press that ends during a pause is forgotten too.
  if (!Pointer().held) pressed_here_ = false;
  const bool may_swap = CanSwap() && Game().GameActive();
  // The button is told only when the answer changes, not in every frame.
  if (swapButton && may_swap != swap_shown_) swapButton->SetAvailable(swap_shown_ = may_swap);
}

void BubblePuzzleGun::Aim() {
  const PointerState& pointer = Pointer();
  const Vec2 local = object().WorldToLocal(pointer.position);
  const bool above = local.y > kGunPlace.y + kAimMargin;
  if (!_aiming) {
    // These conditions apply to starting an aim. A finger held through a reload starts to aim as
    // soon as the gun is ready, because pressed_here_ lasts as long as the hold.
    if (pointer.held && pressed_here_ && _canShootTutorial && _canShoot && _canRotate && above) {
      _aiming = true;
    }
  } else if (!_canShootTutorial) {
    _aiming = false;
  }
  // Turning comes before the release is handled, so the shot follows the pointer's last position.
  // A release too low ends the aim without a shot.
  if (_aiming) TurnTo(local);
  if (_aiming && pointer.released) {
    _aiming = false;
    if (above) Shoot();
  }
}

void BubblePuzzleGun::TurnTo(Vec2 pointer) {
  const Vec2 from = pointer - kGunPlace;
  // Low or sideways pointers leave the angle as it is, and the division below cannot meet a zero.
  // A pointer 100 to the right and 100 above gives -45 degrees.
  if (from.y <= kTurnMargin) return;
  angle_ = std::clamp(-std::atan(from.x / from.y) * kRadToDeg, -kMaxAngle, kMaxAngle);
}

void BubblePuzzleGun::Shoot() {
  if (!_canShoot || !active_) return;
  PlaySound(kShootClip);
  _canShoot = false;
  // The exchange empties the gun as the bubble leaves, so neither CanSwap nor Draw finds it there.
  // Shot numbers start at 1 and tell the triggers which shot they are tracking.
  flights_.push_back({.shot = ++shots_,
                      .position = kGunPlace,
                      .velocity = Direction(angle_) * shotSpeed,
                      .bubble = *std::exchange(active_, std::nullopt)});
  StartRoutine(Reload());
}

Routine BubblePuzzleGun::Reload() {
  // With a cooldown of 1, the next bubble moves up at 0.5 seconds and a new one is made at 1. A
  // shot at 0.6 starts a second Reload, which takes its bubble at 1.1, after the first has made
  // it.
  co_await RealSeconds(cooldown / 2);
  // Keys and a new aim wait until the bubble has risen into the gun.
  _canRotate = false;
  active_ = std::exchange(next_, std::nullopt);
  rise_ = 0;
  tween::Progress(*this, kRiseSeconds, [this](float t) { rise_ = t; })
      .RealTime()
      .OnComplete({this, [this] { _canRotate = true; }});
  _canShoot = true;
  co_await RealSeconds(cooldown / 2);
  next_ = Bubble{Game().GetValidColor(), DrawSpecial(Random())};
  grown_ = 0;
  tween::Progress(*this, kGrowSeconds, [this](float t) { grown_ = t; }).RealTime();
  // A new next bubble allows one more swap.
  _changed = false;
}

void BubblePuzzleGun::SwitchBubble() {
  if (!CanSwap() || !Game().GameActive()) return;
  _changed = true;
  // CanSwap has made sure that both hold a bubble, which these dereferences need.
  std::swap(*active_, *next_);
  PlaySound(kSwapClip);
}

void BubblePuzzleGun::Fly(float seconds) {
  const Honeycomb& board = Game().Board();
  // The limit is for the centre of the bubble, so its edge meets the side of the field.
  const float wall = kFieldSize.x / 2 - kDiameter / 2;
  for (auto flight = flights_.begin(); flight != flights_.end();) {
    const float travel = flight->velocity.Length() * seconds;
    // A frame's travel is split into steps of at most an eighth of a diameter: half a diameter
    // takes 4. One long move could jump past a bubble. At least one step keeps the division below
    // valid when no time has passed.
    const int steps = std::max(1, static_cast<int>(std::ceil(travel / kFlightStep)));
    bool stopped = false;
    for (int step = 0; step < steps && !stopped; ++step) {
      flight->position += flight->velocity * (seconds / static_cast<float>(steps));
      if (std::abs(flight->position.x) > wall) {
        // Putting the shot back on the wall before it turns keeps the next step from finding it
        // outside and turning it again.
        flight->position.x = std::copysign(wall, flight->position.x);
        flight->velocity.x = -flight->velocity.x;
      }
      const float ceiling = Game().CeilingY();
      stopped = flight->position.y >= ceiling;
      const int row =
          static_cast<int>(std::round((ceiling - flight->position.y) / (kDiameter * kRowHeight)));
      // A bubble near enough to touch is at most one row from the nearest one, so three rows are
      // enough. Rows beyond the board give kNoSpot.
      for (int near = row - 1; near <= row + 1; ++near) {
        for (int column = 0; column < kColumns; ++column) {
          const int id = board.SpotAt(near, column);
          if (id == kNoSpot) continue;
          const float distance = (Game().PlaceOf(id) - flight->position).Length();
          if (board.Spot(id).bubble) {
            // The scan goes on after a touch, so that the free cell the shot is in at this last
            // step is still noted.
            stopped |= distance < kTouch;
          } else if (distance < kThrough && board.Qualifies(id)) {
            flight->spot = id;
          }
        }
      }
    }
    const Vec2 world = object().ToWorld()(flight->position);
    for (BubbleTrigger* trigger : triggers) {
      // An empty place tells the trigger that this shot's flight is over.
      trigger->Track(flight->shot, stopped ? std::nullopt : std::optional(world));
    }
    if (!stopped) {
      ++flight;
      continue;
    }
    // Copied because the erase invalidates the iterator. The shot is out of the list before Land
    // runs, and shots later in the list already meet the changed honeycomb.
    const Flight landed = *flight;
    flight = flights_.erase(flight);
    Game().Land(landed.spot, landed.position, landed.bubble);
  }
}

void BubblePuzzleGun::Draw(Painter& painter) const {
  painter.FillCircle(kNextPlace, kDiameter * 0.58f, theme::kNight.WithAlpha(0.6f));
  if (_aiming) {
    const Vec2 direction = Direction(angle_);
    for (int dot = 1; dot <= kAimDots; ++dot) {
      // Fades from 7/8 at the first dot to 1/8 at the seventh, so the line thins out without a
      // sudden end.
      const float fade = 1 - static_cast<float>(dot) / (kAimDots + 1);
      painter.FillCircle(kGunPlace + direction * (kAimDotGap * static_cast<float>(dot) + 20), 3.5f,
                         kWhite.WithAlpha(0.8f * fade));
    }
  }
  painter.DrawSprite("bubble_shooter/gun", Rect::Around(kGunPlace, {kGunSize, kGunSize}),
                     {.rotation = angle_});
  if (active_) {
    // As rise_ goes from 0 to 1 the bubble moves from the next place to the gun and grows from 0.8
    // to full size, starting as large as it was drawn while waiting.
    const Vec2 at = kNextPlace + (kGunPlace - kNextPlace) * rise_;
    DrawBubble(painter, at, *active_, rise_ < 1 ? 0.8f + 0.2f * rise_ : 1);
  }
  if (next_) DrawBubble(painter, kNextPlace, *next_, 0.8f * grown_);
  for (const Flight& flight : flights_) DrawBubble(painter, flight.position, flight.bubble);
}

}  // namespace merivalo::bubble_shooter
