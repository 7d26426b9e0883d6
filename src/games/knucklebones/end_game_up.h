#pragma once

#include "engine/core/component.h"

namespace merivalo {
class Label;
}  // namespace merivalo

namespace merivalo::knucklebones {

// A result panel that slides up into place with a shower of confetti, and keeps the best score of
// the scene that it stands in. The match hands its result to the shell's pop-up instead.
class EndGameUp : public Component {
 public:
  static constexpr float kSlideSeconds = 1;

  // It rises from where it is put to `target_y`, its anchored height.
  explicit EndGameUp(float target_y) : target_y_(target_y) {}

  // Shows the score, and keeps it under the scene's name when it beats what is kept there; the
  // new-score mark says so.
  void SetScore(int score);
  bool NewScoreShown() const;

 private:
  void OnCreate() override;
  void Start() override;

  float target_y_;
  Label* score_ = nullptr;
  Object* new_score_ = nullptr;
};

}  // namespace merivalo::knucklebones
