/*
 * Binds a button to a count of clues: a press goes to UseClue while the count is above zero, and
 * otherwise to PressClueButton, which hands UseClue to the advertisement as its callback.
 */
#include "games/words/common/clues.h"

#include "shell/frame/ads.h"
#include "shell/kit/aid_button.h"
#include "shell/root/game_manager.h"

namespace merivalo::words {

void Clues::OnCreate() {
  button_.OnClick.Add(this, [this] { availableClues_ > 0 ? UseClue() : PressClueButton(); });
}

void Clues::Update() {
  if (button_.Shown()) {
    // Polled, since an advertisement can become ready without any press.
    button_.SetAvailable(interactable && (availableClues_ > 0 || ads::RewardedReady()));
  }
}

void Clues::Refill() {
  availableClues_ = cluesAtStart;
  SetClueButton();
}

void Clues::UseClue() {
  --availableClues_;
  SetClueButton();
  give_clue_();
}

void Clues::PressClueButton() { ads::ShowRewarded({this, &Clues::UseClue}); }

void Clues::SetClueButton() {
  const bool free = availableClues_ > 0;
  button_.SetShown(free || GameManager::removeAdsButtonEnabled_);
  button_.ShowCount(availableClues_);
  button_.ShowAdMark(!free);
}

}  // namespace merivalo::words
