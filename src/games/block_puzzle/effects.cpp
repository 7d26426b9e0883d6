#include "games/block_puzzle/effects.h"

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/core/time.h"
#include "engine/input/pointer_area.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/look.h"
#include "shell/kit/floating_text.h"
#include "shell/kit/text.h"

namespace merivalo::Blocks {
namespace {

constexpr float kScoreSoundSeconds = 2;
constexpr float kComboHoldSeconds = 0.55f;
constexpr float kFlashSeconds = 0.45f;
constexpr float kShineSeconds = 3;
constexpr float kReplayFadeSeconds = 0.25f;
constexpr int kEffectLayer = 20;

}  // namespace

void PointsEffect::Reset(bool activate) {
  scoreText_.style.color = kWhite;
  JumpTo(0);
  activated_ = activate;
}

void PointsEffect::Update() {
  if (activated_) CheckScore(Game::Instance->Score());
}

void PointsEffect::CheckScore(int score) {
  if (score == targetScore_) return;
  if (score < targetScore_) return JumpTo(score);
  JumpTo(targetScore_);
  const int start = std::exchange(targetScore_, score);
  count_ = StartRoutine(CR_Effect(start, score - start));
}

void PointsEffect::JumpTo(int score) {
  count_.Stop();
  targetScore_ = score;
  scoreText_.SetNumber(score);
  scoreText_.object().Scaled(1);
}

Routine PointsEffect::CR_Effect(int startValue, int pointsAmount) {
  sound_.Play(scoreClip_, EffectsRandom().Range(0.8f, 1.1f));
  Object& text = scoreText_.object();
  const int pulses = std::min(pointsAmount, maxIncrements);
  const float unit = effectDuration_ / static_cast<float>(pulses);
  for (int pulse = 1; pulse < pulses; ++pulse) {
    scoreText_.SetNumber(startValue + pulse * (pointsAmount / pulses));
    for (float t = 0; t < 1; t += Time::Delta() / unit) {
      text.Scaled(Lerp(maxScale_, 1.f, t));
      co_await NextFrame();
    }
  }
  scoreText_.SetNumber(startValue + pointsAmount);
  text.Scaled(maxScale_);
  co_await NextFrame();
  text.Scaled(1);
  co_await Seconds(kScoreSoundSeconds);
  sound_.Release();
}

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
  const LineEffectColor& colors =
      lineEffectColors_[std::clamp<size_t>(lineAmount, 1, lineEffectColors_.size()) - 1];
  Object& band = object().Span({0, 0.62}, {1, 0.62}).Sized(0, 68);
  band.draw_order = kEffectLayer;
  band.scale.y = 0;
  auto& group = band.Add<CanvasGroup>();
  band.Add<Shape>(theme::kMidnight.WithAlpha(0.8f));
  band.Child("TopBar").DockTop(4).Add<Shape>(colors.barColor_);
  band.Child("BottomBar").DockBottom(4).Add<Shape>(colors.barColor_);
  band.Child("Sparks").Stretch().Add<Particles>(ParticleStyle::Sparks(colors.barColor_));
  Object& text = band.Child("Text").Stretch(Insets::Sides(theme::kMargin)).Scaled(0.3f);
  AddText(text, "blocks_combo", theme::Outlined(38, colors.fontColor_, colors.outlineColor_));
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
  Invoke(Seconds(kShineSeconds), [this] { object().Destroy(); });
}

void ReplayFade::OnCreate() {
  object().Stretch().draw_order = theme::layer::kWindow;
  object().Add<PointerArea>();
  auto& cover = object().Add<Shape>(theme::kMidnight.WithAlpha(0));
  const auto fade = [this, &cover] {
    return tween::Sequence(*this)
        .Append(tween::Fade(cover, 1, kReplayFadeSeconds))
        .AppendCallback({this, &ReplayFade::RestartBoard})
        .Append(tween::Fade(cover, 0, kReplayFadeSeconds))
        .OnComplete({this, &ReplayFade::DisableFade});
  };
  PlayWhenActive(object(), fade, true);
}

void ReplayFade::RestartBoard() { Game::Instance->InitGame(); }

}  // namespace merivalo::Blocks
