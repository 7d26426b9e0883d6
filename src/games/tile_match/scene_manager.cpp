/*
 * Loads and stores the best time, starts the music and passes a few requests on to the game.
 * OnCreate loads the time, and SubmitTime then compares with the loaded fields. The best time is
 * kept under two keys, the seconds and a flag, and a stored one counts only when both are in
 * order.
 */
#include "games/tile_match/scene_manager.h"

#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "games/tile_match/controller.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/frame/navigation.h"
#include "shell/root/game_manager.h"

namespace merivalo::tile_match {
namespace {

// A stored time outside these is not believed.
constexpr float kMinBestSeconds = 10;
constexpr float kMaxBestSeconds = 3600;

}  // namespace

void ON_GameManager::OnCreate() {
  // Returns before loading or playing, so a duplicate neither replaces `Instance` nor starts the
  // music again.
  if (Instance) return object().DestroyAtOnce();
  Instance = this;
  LoadBestTime();
  const Ref<AudioManager>& audio = AudioManager::Instance;
  if (audio && audio->GetVolume()) audio->PlayMusic(backMusic);
}

void ON_GameManager::LoadBestTime() {
  const float stored = Prefs().GetFloat(GameManager::PP_Onet_Record_________);
  gotBestTime_ = Prefs().GetInt(GameManager::PP_Onet_gotRecord______) == 1 &&
                 stored >= kMinBestSeconds && stored <= kMaxBestSeconds;
  bestTime_ = gotBestTime_ ? stored : 0;
  Prefs().Save();
}

bool ON_GameManager::SubmitTime(float seconds) {
  // An equal time is no new record; without an earlier best time, the first one submitted is.
  if (gotBestTime_ && bestTime_ <= seconds) return false;
  gotBestTime_ = true;
  bestTime_ = seconds;
  Prefs().SetFloat(GameManager::PP_Onet_Record_________, seconds);
  Prefs().SaveInt(GameManager::PP_Onet_gotRecord______, 1);
  return true;
}

void ON_GameManager::GrantReward() {
  // The reward is a clue on the board, so without a game it is dropped.
  if (game_) game_->ShowClue();
}

void ON_GameManager::PressHomeButton() {
  ReportSceneButtonTap("home");
  ReportEndGame(game_result::kDraw);
}

void ON_GameManager::ChangeSceneFromFade() {
  if (PopupRate) PopupRate->SetActive(false);
  activePopUp_ = ON_PopUps::None;
  Scenes::Load(nextScene_);
}

void ON_GameManager::SetButtonInteraction(Button& button, bool setInteractable) {
  button.interactable = setInteractable;
  for (const Object* child : button.object().Children()) {
    if (auto* text = child->Get<Label>()) text->color.a = setInteractable ? 1 : 0.5f;
  }
}

}  // namespace merivalo::tile_match
