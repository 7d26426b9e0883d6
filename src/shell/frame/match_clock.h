#pragma once

#include "engine/core/component.h"

namespace merivalo {

class Label;

// The time that a match has been played, in game time. It runs from Begin until Stop, and stands
// still while the match is held (the pause menu, a tutorial or a game's own settings cover it); a
// label, when given, shows it as minutes and seconds.
// A game starts it when play starts: not behind the first play's tutorial.
class MatchClock : public Component {
 public:
  explicit MatchClock(Label* shown = nullptr) : shown_(shown) {}

  void Begin();
  void Stop() { running_ = false; }
  // Back to 0, stopped.
  void Reset();
  bool Running() const { return running_; }
  float Seconds() const { return static_cast<float>(seconds_); }
  int WholeSeconds() const;

 private:
  void Update() override;
  void Show();

  Label* shown_;
  double seconds_ = 0;
  bool running_ = false;
  int shown_seconds_ = -1;
};

}  // namespace merivalo
