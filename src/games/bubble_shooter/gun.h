#pragma once

#include <optional>
#include <vector>

#include "engine/render/graphic.h"
#include "games/bubble_shooter/rules.h"

namespace merivalo {
class SlabButton;
}

namespace merivalo::bubble_shooter {

class BubbleTrigger;

// The gun at the foot of the field, which holds the bubble to shoot and shows the next one. Hold
// above it to aim, let go to shoot; it turns at most kMaxAngle degrees to either side. It also
// flies its shots until they stick.
class BubblePuzzleGun : public Graphic {
 public:
  static constexpr float kMaxAngle = 60;
  // A press or a release this far above the gun aims and shoots; lower, it does neither.
  static constexpr float kAimMargin = 24;
  // The pointer turns the gun only from this far above it.
  static constexpr float kTurnMargin = kAimMargin * 0.1f / 0.35f;

  // Seconds of real time from a shot until the new next bubble is made; half of it until the next
  // shot.
  float cooldown = 1;
  float shotSpeed = 950;
  // Dimmed while there is nothing to swap.
  SlabButton* swapButton = nullptr;
  // The areas that note the shots flying through them.
  std::vector<BubbleTrigger*> triggers;

  float Angle() const { return angle_; }
  bool Aiming() const { return _aiming; }
  bool CanShoot() const { return _canShoot && _canRotate && active_.has_value(); }
  const std::optional<Bubble>& Active() const { return active_; }
  const std::optional<Bubble>& Next() const { return next_; }
  bool Flying() const { return !flights_.empty(); }
  // Once for each next bubble, and only while both are in the gun.
  bool CanSwap() const { return !_changed && active_ && next_; }

  void SwitchBubble();
  void CancelAim() { _aiming = false; }
  void CanShootTutorial(bool value) { _canShootTutorial = value; }

  void Draw(Painter& painter) const override;

 private:
  void OnCreate() override;
  void Update() override;

  Routine StartGun();
  void Aim();
  void TurnTo(Vec2 pointer);
  void Shoot();
  Routine Reload();
  void Fly(float seconds);

  struct Flight {
    int shot = 0;
    Vec2 position;
    Vec2 velocity;
    Bubble bubble;
    // The latest cell that it passed through that would take it.
    std::optional<int> spot;
  };

  std::optional<Bubble> active_, next_;
  std::vector<Flight> flights_;
  int shots_ = 0;
  float angle_ = 0;
  // 0 to 1 while the next bubble moves up into the gun.
  float rise_ = 1;
  float grown_ = 1;
  bool _aiming = false;
  bool _canShoot = true;
  bool _canShootTutorial = true;
  bool _changed = false;
  bool _canRotate = false;
  bool pressed_here_ = false;
  bool swap_shown_ = true;
};

}  // namespace merivalo::bubble_shooter
