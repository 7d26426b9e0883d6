#include <cmath>

#include "driver/bot.h"
#include "engine/core/scenes.h"
#include "games/bubble_shooter/controller.h"
#include "games/bubble_shooter/gun.h"
#include "games/bubble_shooter/views.h"

namespace merivalo::bubble_shooter {
namespace {

// Aims straight at the free cell that joins the largest group of its bubble's colour, and swaps
// when the next bubble would do better. Once it has a score that it is content with it shoots
// anywhere, since the rows never stop coming.
class BubbleShooterBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    if (!Game().GameActive()) return;
    const BubblePuzzleGun& gun = *Scenes::FindComponent<BubblePuzzleGun>();
    if (!gun.CanShoot() || gun.Aiming()) return;
    if (session.CanTap("Clean") && rng.Chance(0.5f)) {
      session.Tap("Clean");
      return;
    }
    const Choice now = Best(gun.Active()->color);
    if (gun.CanSwap() && gun.Next() && Best(gun.Next()->color).group > now.group + 1 &&
        session.CanTap("Swap")) {
      session.Tap("Swap");
      return;
    }
    Vec2 target = now.place;
    if (Game().Score() >= content_with_ || now.group == 0) {
      target = kGunPlace + Vec2{rng.Range(-200.f, 200.f), 300};
    }
    const Transform to_world = gun.object().ToWorld();
    session.Drag(to_world(target + Vec2{0, -4}), to_world(target), 0.1f);
  }

  bool MidMatch() override { return Game().Score() >= 60; }
  bool RealTime() override { return true; }

 private:
  struct Choice {
    Vec2 place;
    int group = 0;
  };

  // Only cells that a straight shot reaches, and not too far to the side.
  Choice Best(BubbleColors color) const {
    const Honeycomb& board = Game().Board();
    Choice best;
    float best_y = -1e9f;
    for (int id = 0; id < board.SpotCount(); ++id) {
      if (!board.Qualifies(id)) continue;
      const Vec2 place = Game().PlaceOf(id);
      const Vec2 from = place - kGunPlace;
      if (from.y <= 0 || std::abs(std::atan2(from.x, from.y)) > 1.0f || !Clear(place)) continue;
      int group = 1;
      for (const int next : board.Spot(id).ady) {
        if (next != kNoSpot && board.Spot(next).bubble && board.Spot(next).bubble->color == color) {
          ++group;
        }
      }
      if (group > best.group || (group == best.group && place.y > best_y)) {
        best = {place, group};
        best_y = place.y;
      }
    }
    return best;
  }

  // No bubble of the honeycomb lies in the way of a shot at `place`.
  static bool Clear(Vec2 place) {
    const Honeycomb& board = Game().Board();
    const Vec2 along = place - kGunPlace;
    const float length = along.Length();
    const Vec2 unit = along / length;
    for (int id = 0; id < board.SpotCount(); ++id) {
      if (!board.Spot(id).bubble) continue;
      const Vec2 to = Game().PlaceOf(id) - kGunPlace;
      const float t = to.x * unit.x + to.y * unit.y;
      if (t <= 0 || t >= length - kDiameter * 0.5f) continue;
      const Vec2 closest = unit * t;
      if ((to - closest).Length() < kDiameter * 0.9f) return false;
    }
    return true;
  }

  const int content_with_ = rng.Range(150, 400);
};

const BotFor<BubbleShooterBot> kRegistered("BubblePuzzle");

}  // namespace

}  // namespace merivalo::bubble_shooter
