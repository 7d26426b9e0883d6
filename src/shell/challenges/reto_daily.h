#pragma once

#include <optional>

#include "shell/challenges/challenge_face.h"

namespace merivalo {

// The menu's challenge card. It shows the current challenge, which is the one that the games test.
// Its object is ChallengeFace::kHeight tall.
class RetoDaily : public Component {
 public:
  void LoadReto();
  // Another challenge, for a rewarded advertisement.
  void ReloadRetoByReward();
  void ChangeActualReto();
  void PlayReto();

 private:
  void OnCreate() override;
  void Start() override;

  Routine OfferReload();

  std::optional<ChallengeFace> face_;
  Object* ReloadRetoButton_ = nullptr;
  const Reto* _reto = nullptr;
  RoutineHandle offering_;
};

}  // namespace merivalo
