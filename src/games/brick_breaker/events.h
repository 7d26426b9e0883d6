#pragma once

#include "engine/core/object.h"

namespace merivalo::brick_breaker {

// The hub through which the pieces of the game talk.
class EventsManager : public Component {
 public:
  static inline Ref<EventsManager> Instance;

  Event<> BallFallen;
  // With the points of the hit.
  Event<int> BrickBroken;
  Event<> BringAllBrickDown;
  Event<> CastMultiball, CastShield, CastSuperBall, CastShooting, CastLongBar;
  Event<> BrickArrivedDown, LastBallFallen;
  Event<> Pause, Unpause;

  // Subscribes to both ways in which a game ends.
  void AddGameOver(const Action& handler);
  // Ends every subscription of `owner`.
  void Remove(const Tracked* owner);

 private:
  void OnCreate() override;
};

inline EventsManager& Events() { return *EventsManager::Instance; }

// Something on the field that subscribes to the hub in OnEnable, and hears no more once disabled.
class Piece : public Component {
 protected:
  void OnDisable() override { Events().Remove(this); }
  // Unlike Destroy alone, it also takes no further part in this frame.
  void RemoveAtOnce();
};

}  // namespace merivalo::brick_breaker
