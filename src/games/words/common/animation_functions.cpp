/*
 * Builds the dark fades and the pop-up marks of a word game's scene, with the callbacks that their
 * animations make. The action fade darkens its veil, calls LoadNextScene through
 * AnimationFunctions so that the game changes behind the dark screen, then clears and deactivates
 * itself. The home fade stops at dark and loads another scene.
 */
#include "games/words/common/animation_functions.h"

#include "engine/anim/animator.h"
#include "engine/core/scenes.h"
#include "engine/input/pointer_area.h"
#include "engine/render/shape.h"
#include "games/words/common/panel_game.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/theme.h"
#include "shell/root/mini_games.h"

namespace merivalo::words {
namespace {

constexpr int kFadeLayer = theme::layer::kTutorial + 1;
constexpr float kCoverSeconds = 0.18f;
constexpr float kClearSeconds = 0.25f;
constexpr float kMarkSeconds = 0.25f;

const Clip kSelectClip = "words/select";

// The parts that all fades have.
struct Fade {
  Fade(PanelGame& game, std::string name)
      : object(game.object().Child(std::move(name)).Stretch().Inactive()),
        veil(object.Add<Shape>(theme::kMidnight)),
        hooks(object.Add<AnimationFunctions>(game)) {
    object.draw_order = kFadeLayer;
  }

  // Both append their steps to `sequence`.
  Tween Cover(Tween sequence, void (AnimationFunctions::*when_covered)()) const {
    // The fade has to start from clear, whatever alpha the veil was left with.
    veil.color.a = 0;
    return sequence.Append(tween::Fade(veil, 1, kCoverSeconds))
        .AppendCallback({&hooks, when_covered});
  }
  // Starts from the veil's present alpha. The deactivation at the end matters to
  // PanelGame::ChangeScene, which refuses new actions while the action fade is active.
  Tween Clear(Tween sequence) const {
    return sequence.Append(tween::Fade(veil, 0, kClearSeconds))
        .AppendCallback({&hooks, &AnimationFunctions::Desactivar});
  }

  Object& object;
  Shape& veil;
  AnimationFunctions& hooks;
};

}  // namespace

void AnimationFunctions::PlaySound() {
  // The exchange stands first so that `muteSound` is cleared even when the volume is off: it
  // silences one call, and not a later one.
  if (!std::exchange(muteSound, false) && AudioManager::Instance->GetVolume()) PlaySoundAlways();
}

void AnimationFunctions::PlaySoundAlways() {
  source_->clip = sound;
  source_->Play();
}

void AnimationFunctions::LoadNextScene() { game_.LoadNextScene(); }

void AnimationFunctions::ActivateNextButton() { game_.CanPressNextButton = true; }

void AnimationFunctions::MarkWrongNumbers() { game_.MarkWrongNumbers(); }

void AnimationFunctions::PlayWinAnimation() { game_.PlayWinAnimation(); }

void AnimationFunctions::PlayFailAnimation() { game_.PlayFailAnimation(); }

void AnimationFunctions::GoToSceneWithName(std::string_view sceneName) { Scenes::Load(sceneName); }

Object& AddInitialFadeOut(PanelGame& game) {
  const Fade fade(game, "InitialFadeOut");
  // Captured by copy, because `fade` is a local that ends with this function; the references in it
  // lead to the scene's objects.
  const auto clip = [fade] { return fade.Clear(tween::Sequence(fade.veil)); };
  PlayWhenActive(fade.object, clip, true);
  return fade.object;
}

Object& AddActionFade(PanelGame& game) {
  const Fade fade(game, "FadeInOut");
  fade.object.Add<PointerArea>();
  const auto clip = [fade] {
    // Cover is the inner call, so its steps come first: 0.18 s to dark, the game's action, then
    // 0.25 s to clear.
    return fade.Clear(fade.Cover(tween::Sequence(fade.veil), &AnimationFunctions::LoadNextScene));
  };
  PlayWhenActive(fade.object, clip, true);
  return fade.object;
}

Object& AddHomeFade(PanelGame& game) {
  const Fade fade(game, "FadeIn");
  fade.object.Add<PointerArea>();
  fade.hooks.sceneToGo = kMenuScene;
  const auto clip = [fade] {
    return fade.Cover(tween::Sequence(fade.veil), &AnimationFunctions::GoToScene);
  };
  PlayWhenActive(fade.object, clip, true);
  return fade.object;
}

Object& MakeSelector(Object& mark, PanelGame& game) {
  auto& hooks = mark.Inactive().Add<AnimationFunctions>(game, kSelectClip);
  const auto clip = [&mark, &hooks] {
    // Building the clip also sets the mark back to 0.8, from where OutBack carries it a little
    // past 1 before it settles.
    return tween::Sequence(mark)
        .AppendCallback({&hooks, &AnimationFunctions::PlaySound})
        .Append(tween::Scale(mark.Scaled(0.8f), 1, kMarkSeconds).Eased(Ease::OutBack));
  };
  PlayWhenActive(mark, clip, true);
  return mark;
}

}  // namespace merivalo::words
