#pragma once

#include "engine/core/object.h"
#include "shell/challenges/reto.h"

namespace merivalo {

class GameIcon;
class Label;
class SetText;

// How the card and the boxes show a challenge: a cream slab with its game's icon, a caption, the
// description, the crowns that it pays and a play button.
class ChallengeFace {
 public:
  static constexpr float kHeight = 96;

  ChallengeFace(Object& card, Action on_play);

  // `position` counts the day's challenges from 0; past them, it is a bonus.
  void Show(const Reto& reto, int position) const;

  GameIcon& Icon() const { return *icon_; }
  Object& PlayButton() const { return *play_; }

 private:
  GameIcon* icon_;
  SetText* caption_;
  SetText* description_;
  Label* crowns_;
  Object* play_;
};

// A row of icons beside the play button. It is small to look at, but takes taps over the full size
// of a button.
Object& AddPillButton(Object& card, std::string name, const std::vector<Sprite>& icons,
                      Action on_click);

// Opens the challenge's game, at the difficulty that the challenge asks for.
void PlayChallenge(const Reto& reto);

}  // namespace merivalo
