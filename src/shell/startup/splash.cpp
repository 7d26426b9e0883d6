/*
 * Runs the timing of the first two scenes and gives the splash's animation its sound and scene
 * calls. The splash's routine waits out its showing time, then a hold if there is one, then plays
 * the exit clip before it loads the next scene.
 */
#include "shell/startup/splash.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

constexpr float kShowSeconds = 2.5f;
constexpr float kExitSeconds = 1;

}  // namespace

void FirstTimeStamp::Start() {
  Invoke(Seconds(_changeTime), [this] { Scenes::Load(_sceneName); });
}

Routine Ctrl_Splash2::Run() {
  co_await Seconds(kShowSeconds);
  // A hold counts only until this wait has passed; one set during the exit no longer delays the
  // load.
  co_await Until([this] { return !held_; });
  anim.Trigger("exit");
  co_await Seconds(kExitSeconds);
  Scenes::Load(sEscena);
}

void SplashFunctions::OnCreate() { source_ = &object().Add<AudioSource>(sound); }

void SplashFunctions::PlaySound() {
  // There is no audio manager yet to apply the player's sound switch.
  source_->volume = Prefs().GetInt(GameManager::PP_audioOnOff, 1) == 1 ? 1 : 0;
  source_->Play();
}

void SplashFunctions::StopSound() { source_->Stop(); }
void SplashFunctions::GoToScene() { Scenes::Load(sceneToGo); }

void LoadingScene::Start() { Scenes::LoadInBackground(targetSceneName); }

}  // namespace merivalo
