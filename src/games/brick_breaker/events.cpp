/*
 * Connects pieces to the shared event hub and cuts them off again when they are disabled.
 */
#include "games/brick_breaker/events.h"

namespace merivalo::brick_breaker {

void EventsManager::OnCreate() {
  if (Instance) return DestroyComponent();
  Instance = this;
}

void EventsManager::AddGameOver(const Action& handler) {
  BrickArrivedDown.Add(handler);
  LastBallFallen.Add(handler);
}

void EventsManager::Remove(const Tracked* owner) {
  BrickBroken.Remove(owner);
  // An event left out here would keep calling its disabled subscribers. BrickBroken stands apart
  // because it carries an int.
  for (Event<>* event :
       {&BallFallen, &BringAllBrickDown, &CastMultiball, &CastShield, &CastSuperBall, &CastShooting,
        &CastLongBar, &BrickArrivedDown, &LastBallFallen, &Pause, &Unpause}) {
    event->Remove(owner);
  }
}

void Piece::RemoveAtOnce() {
  object().SetActive(false);
  object().Destroy();
}

}  // namespace merivalo::brick_breaker
