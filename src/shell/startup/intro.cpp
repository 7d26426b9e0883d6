/*
 * Leads from the loading overlay through the intro to the next scene, and writes the intro's
 * texts. Ctrl_Loading fires the intro's trigger after a timed wait, and IntroController fires the
 * same one on request; GoToScene then loads the scene.
 */
#include "shell/startup/intro.h"

#include "engine/anim/animator.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "shell/frame/ads.h"
#include "shell/root/game_manager.h"
#include "shell/texts/set_text.h"

namespace merivalo {
namespace {

constexpr float kShortWaitSeconds = 1;
constexpr float kLongWaitSeconds = 2.5f;

}  // namespace

void Ctrl_Loading::OnEnable() {
  m_loadingGO.SetActive(true);
  // Read before the count goes up: the first launch sees 0 and waits 1 s, the second sees 1 and
  // waits 2.5 s.
  const int earlier_runs = Prefs().GetCount(kRunsKey);
  Prefs().AddAndSave(kRunsKey);
  Invoke(Seconds(earlier_runs % 2 == 1 ? kLongWaitSeconds : kShortWaitSeconds),
         [this] { Ocultar(); });
}

void Ctrl_Loading::Ocultar() {
  m_loadingGO.SetActive(false);
  m_introAnimator.Trigger("GoToMenu");
}

void IntroController::GoToMainMenu() { m_introAnimator.Trigger("GoToMenu"); }

void AnimationFunctions::GoToScene() {
  // A reference, so that setting it below changes the flag on GameManager, where the next pass
  // reads it.
  bool& later_pass = GameManager::Instance->canShowInterstitial_firstSelectedGame;
  if (later_pass) ads::ShowInterstitial();
  later_pass = true;
  Scenes::Load(sceneToGo);
}

void TextsForIntro::OnCreate() {
  const bool russian = CurrentLanguage() == Texts::LanguageCode::RU;
  title.style.font = russian ? GameManager::RussianPROFont : GameManager::NormalPROFont;
  title.SetText(Translate("merivalo_title"));
  subtitle.SetText(Translate("merivalo_4in1"));
}

void GamesNumberText::Start() {
  object().Get<Label>()->SetText(std::to_string(kMiniGameCount) + " in 1");
}

void Ctrl_ArregloIOS::Start() { title_.textCode = "merivalo_4in1_ios"; }

}  // namespace merivalo
