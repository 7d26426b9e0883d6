/*
 * Makes the score label chase the match's score. While activated, Update passes the current score
 * to CheckScore each frame, which ignores an unchanged value, jumps straight to a lower one and
 * starts a counting routine for a higher one. The target is stored before the routine starts, so
 * later frames don't start it again.
 */
#include "games/block_puzzle/score_counter.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/label.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/look.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kScoreSoundSeconds = 2;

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
  // A count may still be running. This stops it and puts the label on the old target, so the new
  // count starts from a settled number.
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
  // CheckScore only passes positive amounts, so there is at least one pulse to divide by. For 12
  // points there are 5 pulses of 0.1 seconds and a step of 12 / 5 = 2: the label shows +2, +4, +6
  // and +8, and the line after the loop sets the exact +12. A single point skips the loop.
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

}  // namespace merivalo::block_puzzle
