/*
 * Hides the change from one match to the next behind a dark cover. Activating the object plays the
 * fade, which restarts the game halfway and then switches the object off, ready for another use.
 */
#include "games/block_puzzle/replay_fade.h"

#include "engine/anim/animator.h"
#include "engine/input/pointer_area.h"
#include "engine/render/shape.h"
#include "games/block_puzzle/controller.h"
#include "shell/kit/theme.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kReplayFadeSeconds = 0.25f;

}  // namespace

void ReplayFade::OnCreate() {
  object().Stretch().draw_order = theme::layer::kWindow;
  object().Add<PointerArea>();
  auto& cover = object().Add<Shape>(theme::kMidnight.WithAlpha(0));
  const auto fade = [this, &cover] {
    // InitGame runs between the two fades, when the cover is opaque, so the board is not seen
    // changing.
    return tween::Sequence(*this)
        .Append(tween::Fade(cover, 1, kReplayFadeSeconds))
        .AppendCallback({this, &ReplayFade::RestartBoard})
        .Append(tween::Fade(cover, 0, kReplayFadeSeconds))
        .OnComplete({this, &ReplayFade::DisableFade});
  };
  PlayWhenActive(object(), fade, true);
}

void ReplayFade::RestartBoard() { Game::Instance->InitGame(); }

}  // namespace merivalo::block_puzzle
