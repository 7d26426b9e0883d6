/*
 * Draws jagged bolts from one source to four points that travel along the board's edges. Aim
 * stores the ends, and Draw turns them into local space and makes up the zigzag anew, so no joint
 * is kept between frames.
 */
#include "games/block_puzzle/explosion.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "shell/kit/theme.h"

namespace merivalo::block_puzzle {
namespace {

constexpr int kJoints = 12;
constexpr float kJaggedness = 11;
constexpr float kShapesPerSecond = 18;

}  // namespace

void GameOverLightning::Aim(Vec2 source, Rect board, float progress) {
  constexpr std::array kCorners{anchor::kBottomLeft, anchor::kTopLeft, anchor::kTopRight,
                                anchor::kBottomRight};
  // Bolt i runs from corner i to the next, and the modulo leads the last one back to the first
  // corner. At progress 0.5 the bolts end at the middles of the four sides.
  for (size_t i = 0; i < kCorners.size(); ++i) {
    const Vec2 along = Lerp(kCorners[i], kCorners[(i + 1) % kCorners.size()], progress);
    lightningsSystems_[i] = {source, board.At(along)};
  }
}

void GameOverLightning::Draw(Painter& painter) const {
  // The seed changes 18 times a second, so a shape holds for a few frames and then jumps: 2.00 s
  // and 2.05 s both give 36, 2.06 s gives 37.
  Rng rng(static_cast<std::uint64_t>(Time::Now() * kShapesPerSecond));
  for (const LightningCoords& bolt : lightningsSystems_) {
    const Vec2 start = object().WorldToLocal(bolt.start), end = object().WorldToLocal(bolt.end);
    const Vec2 across = Vec2::FromAngle((end - start).Angle() + 90) * kJaggedness;
    std::array<Vec2, kJoints + 1> points;
    for (int i = 0; i <= kJoints; ++i) {
      // The first and last joints stay on the line, so that the bolt touches both its ends.
      const float swerve = i == 0 || i == kJoints ? 0 : rng.Range(-1.f, 1.f);
      points[i] = Lerp(start, end, static_cast<float>(i) / kJoints) + across * swerve;
    }
    // Widest first, because each later stroke is painted over the middle of the one before.
    painter.StrokeLine(points, 11, theme::kSky.WithAlpha(0.3f));
    painter.StrokeLine(points, 5, theme::kGold);
    painter.StrokeLine(points, 2, kWhite);
    painter.DrawSprite("kit/glow", Rect::Around(end, {48, 48}));
  }
}

}  // namespace merivalo::block_puzzle
