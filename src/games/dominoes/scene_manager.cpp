/*
 * Runs what surrounds a match: music order, banners and interstitials, outside links, the fade
 * between scenes and the way home. A single instance is published on creation, and later ones
 * remove themselves. The interstitial call requests the advertisement and goes straight on to the
 * chosen next step, while a scene change waits for its fade to end and then loads the stored name.
 */
#include "games/dominoes/scene_manager.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/resources/deployment.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/controller.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/frame/ads.h"
#include "shell/frame/navigation.h"
#include "shell/kit/theme.h"

namespace merivalo::dominoes {
namespace {

constexpr float kSceneFadeSeconds = 0.3f;

}  // namespace

void DO_GameManager::OnCreate() {
  // The first manager stays in Instance. A later one must return right here, as its object is
  // destroyed and none of its setup has run.
  if (Instance) {
    LogWarning("A second dominoes manager destroys itself");
    object().DestroyAtOnce();
    return;
  }
  Instance = this;
  SetLinks();
  changeSceneFade = &object().Child("ChangeSceneFade").Stretch();
  // Ten above the window layer, so that the fade covers open windows as well.
  changeSceneFade->draw_order = theme::layer::kWindow + 10;
  changeSceneFade->Add<Shape>(theme::kNight);
  changeSceneFade->Add<CanvasGroup>(0.f).SetTouchable(false);
  changeSceneFade->SetActive(false);
  backMusicIndex = Random().Range(0, static_cast<int>(backMusics.size()));
}

// Returns the current track and then steps on, wrapping at the end: with three tracks, a start at
// 2 plays 2, 0, 1.
Clip DO_GameManager::NextMusic() {
  const Clip track = backMusics[backMusicIndex];
  backMusicIndex = (backMusicIndex + 1) % static_cast<int>(backMusics.size());
  return track;
}

void DO_GameManager::SetLinks() {
  rateAndroid = Deployment::Text("androidRateUrl") + Deployment::Text("applicationId");
  moreGamesAndroid = Deployment::Text("moreGamesAndroid");
}

void DO_GameManager::ADS_ShowBanner() { ads::ShowBanner(); }

void DO_GameManager::ADS_EnableBanner(bool /*enable*/) { ads::ShowBanner(); }

void DO_GameManager::PressMoreGames() {
  ads::SkipOnReturn();
  Device::OpenLink(moreGamesAndroid);
}

void DO_GameManager::PressRate() {
  ads::SkipOnReturn();
  Device::OpenLink(rateAndroid);
}

void DO_GameManager::FadeToChangeScene(std::string scene) {
  // The name is kept in a member because the completion callback takes no argument and runs after
  // this call has returned.
  nextScene_ = std::move(scene);
  changeSceneFade->SetActive(true);
  CanvasGroup& group = *changeSceneFade->Get<CanvasGroup>();
  group.blocks_pointer = true;
  tween::Fade(group, 1, kSceneFadeSeconds)
      .RealTime()
      .OnComplete({this, &DO_GameManager::ChangeSceneFromFade});
}

void DO_GameManager::ChangeSceneFromFade() { Scenes::Load(nextScene_); }

void DO_GameManager::SetButtonInteraction(Button& button, bool interactable) {
  button.interactable = interactable;
  for (Label* text : button.object().GetAllInChildren<Label>()) {
    // The alpha is set, not multiplied, so a label that had its own transparency comes back fully
    // opaque when the button is enabled.
    text->color = text->color.WithAlpha(interactable ? 1 : 0.5f);
  }
}

void DO_GameManager::ADS_HideBanner() { ads::RemoveBanner(); }

// The advertisement is not waited for.
void DO_GameManager::ADS_ShowInterstitial(DO_AfterInterstitial next) {
  if (!ads::AdFree()) ads::ShowInterstitial();
  switch (next) {
    case DO_AfterInterstitial::RESTART:
      if (game_) game_->StartRound(false);
      break;
    case DO_AfterInterstitial::CONTINUE:
      if (game_) game_->StartRound(true);
      break;
    case DO_AfterInterstitial::MAIN_MENU:
      PressHomeButton();
      break;
  }
}

// Leaving this way is reported as a draw, whatever the score.
void DO_GameManager::PressHomeButton() {
  if (game_) game_->DropEndgameSound();
  GoHomeAtOnce();
  ReportEndGame(game_result::kDraw);
}

}  // namespace merivalo::dominoes
