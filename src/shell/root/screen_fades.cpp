/*
 * Builds two full-screen veils that play a fade when activated and hide themselves at its end.
 * Both share one clip and differ only in the opacity it starts from and in the callback that
 * deactivates them.
 */
#include "shell/root/screen_fades.h"

#include "engine/anim/animator.h"
#include "engine/render/shape.h"
#include "shell/kit/theme.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

constexpr float kFadeSeconds = 0.25f;

// From `first_alpha` to dark, and from there to clear.
void PlayWhenActive(Object& fade, float first_alpha, Action on_clear) {
  Shape& veil = fade.Add<Shape>(theme::kMidnight);
  const auto clip = [&veil, first_alpha, on_clear] {
    // Set inside the clip, so that building it again starts from the right opacity; the play
    // before has left the veil at 0.
    veil.color.a = first_alpha;
    // The darkening is shortened by what is already dark: from 0 it takes 0.25 s and the whole
    // clip 0.5 s, while from 1 it takes no time and only the 0.25 s of clearing remain.
    return tween::Sequence(veil)
        .Append(tween::Fade(veil, 1, kFadeSeconds * (1 - first_alpha)))
        .Append(tween::Fade(veil, 0, kFadeSeconds))
        .AppendCallback(on_clear);
  };
  PlayWhenActive(fade, clip, true);
}

}  // namespace

void ReturnFade::removeReturnFade() {
  if (GameManager::Instance) GameManager::Instance->returnFade->SetActive(false);
}

Object& AddFadeInOut(Object& parent) {
  Object& fade = parent.Child("FadeInOut").Stretch().Inactive();
  PlayWhenActive(fade, 0, {&fade, [&fade] { fade.SetActive(false); }});
  return fade;
}

Object& AddReturnFade(Object& parent) {
  Object& fade = parent.Child("ReturnFade").Stretch().Inactive();
  PlayWhenActive(fade, 1, {&fade.Add<ReturnFade>(), &ReturnFade::removeReturnFade});
  return fade;
}

}  // namespace merivalo
