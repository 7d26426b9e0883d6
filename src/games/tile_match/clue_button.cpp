/*
 * Works out on each update what a clue costs and shows it on the button; a click goes to the game
 * through the manager.
 */
#include "games/tile_match/clue_button.h"

#include "games/tile_match/controller.h"
#include "games/tile_match/scene_manager.h"
#include "shell/frame/ads.h"
#include "shell/kit/aid_button.h"

namespace merivalo::tile_match {

void ON_ClueButton::Start() {
  freeUses = ON_GameManager::freeUses;
  button_.OnClick.Add(this, &ON_ClueButton::OnClick);
  CheckRewardedAvailable();
}

void ON_ClueButton::OnClick() {
  // PressClueButton asks Free, so the use is taken off only afterwards. With one use left,
  // counting first would ask for an advertisement.
  ON_GameManager::Instance->game_->PressClueButton();
  --freeUses;
}

void ON_ClueButton::SetEnable(bool enable) { button_.SetAvailable(enable); }

void ON_ClueButton::CheckRewardedAvailable() {
  if (freeUses < 1 && ads::AdFree()) freeClues_ = true;
  const bool for_advertisement = !Free() && ads::RewardedReady();
  button_.ShowCount(freeUses);
  button_.ShowAdMark(for_advertisement);
  SetEnable(Free() || for_advertisement);
}

}  // namespace merivalo::tile_match
