/*
 * Shows the short visual effects of a placement: rising points, a band for cleared lines and a
 * flash. The owner adds a component, and for the two score effects then calls Initialize once,
 * which builds the visuals and starts the animation. No effect needs a later call, since its own
 * animation or timer destroys its object. The draw orders keep the flash beneath the two texts.
 */
#include "games/block_puzzle/effects.h"

#include "engine/anim/particles.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/block_puzzle/look.h"
#include "shell/kit/floating_text.h"
#include "shell/kit/text.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kComboHoldSeconds = 0.55f;
constexpr float kFlashSeconds = 0.45f;
constexpr float kShineSeconds = 3;
constexpr int kEffectLayer = 20;

}  // namespace

void ScorePointsEffect::Initialize(int points) {
  // More than any piece earns without a line.
  const bool big = points >= 10;
  object().draw_order = kEffectLayer;
  auto& text = object().Add<Label>(
      "+" + std::to_string(points),
      theme::Outlined(big ? 28 : 20, big ? theme::kGold : kWhite, theme::kMidnight));
  FloatAway(text).OnComplete({this, &ScorePointsEffect::DestroyScorePointsEffect});
}

void ScoreTextEffect::Initialize(int lineAmount) {
  // The clamp keeps the index inside the table: 0 lines uses the first entry, 2 the second, and 8
  // the sixth and last.
  const LineEffectColor& colors =
      lineEffectColors_[std::clamp<size_t>(lineAmount, 1, lineEffectColors_.size()) - 1];
  Object& band = object().Span({0, 0.62}, {1, 0.62}).Sized(0, 68);
  band.draw_order = kEffectLayer;
  // The band starts flat and the sequence opens it to full height.
  band.scale.y = 0;
  // The closing fade works on this group, so that the bars, sparks and text vanish together.
  auto& group = band.Add<CanvasGroup>();
  band.Add<Shape>(theme::kMidnight.WithAlpha(0.8f));
  band.Child("TopBar").DockTop(4).Add<Shape>(colors.barColor_);
  band.Child("BottomBar").DockBottom(4).Add<Shape>(colors.barColor_);
  band.Child("Sparks").Stretch().Add<Particles>(ParticleStyle::Sparks(colors.barColor_));
  Object& text = band.Child("Text").Stretch(Insets::Sides(theme::kMargin)).Scaled(0.3f);
  AddText(text, "blocks_combo", theme::Outlined(38, colors.fontColor_, colors.outlineColor_));
  // Band and text grow side by side, the band in 0.12 s and the text in 0.3 s; then come the hold
  // and the fade.
  tween::Sequence(*this)
      .Append(tween::Scale(band, 1, 0.12f))
      .Join(tween::Scale(text, 1, 0.3f).Eased(Ease::OutBack))
      .AppendInterval(kComboHoldSeconds)
      .Append(tween::Fade(group, 0, 0.2f))
      .OnComplete({this, &ScoreTextEffect::DestroyScorePointsEffect});
}

void Shine::Start() {
  object().draw_order = kEffectLayer - 1;
  tween::Fade(object().Add<Shape>(kWhite.WithAlpha(0.8f), 8.f), 0, kFlashSeconds);
  // The flash has faded after 0.45 s, but its object stays until this timer removes it at 3 s.
  Invoke(Seconds(kShineSeconds), [this] { object().Destroy(); });
}

}  // namespace merivalo::block_puzzle
