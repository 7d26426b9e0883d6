/*
 * Keeps the state of one board square and paints it. SetContent is the way in for blocks and
 * previews, and ResetSquare takes everything off again, including the lightning and the crown. The
 * stone and flash amounts are plain numbers that tweens move and Draw reads as opacities.
 * Lightning marks and burst remains are child objects instead, so they can be drawn above
 * neighbouring squares and, for the remains, outlast the block.
 */
#include "games/block_puzzle/square.h"

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "games/block_puzzle/look.h"
#include "games/block_puzzle/rules.h"
#include "shell/audio/audio_manager.h"
#include "shell/frame/pause_menu.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kCornersDelay = 0.2f;
constexpr float kPreviewOpacity = 0.3f;
constexpr int kPercentWithCrown = 7;

constexpr float kFlashSeconds = 0.25f;
constexpr float kBurstSeconds = 0.28f;
constexpr float kStoneSeconds = 0.2f;
// Bursts and stone run over the board as a wave.
constexpr float kWaveSecondsPerSquare = 0.012f;
constexpr float kStoneSecondsPerRow = 0.04f;
// Above the other squares and the tray, below the dragged piece.
constexpr int kMarkLayer = 10;

}  // namespace

void Square::SetContent(ContentType type, std::optional<BlockColor> block_color) {
  // A block or preview without a colour is refused and leaves the square as it was. EMPTY needs
  // none and keeps the previous colour stored.
  if (type != ContentType::EMPTY && !block_color) {
    return Log("ORV_WARNING: NULL content assigned to a block.");
  }
  contentType_ = type;
  block_color_ = block_color.value_or(block_color_);
  // This ends the square's running tweens and zeroes both stone and flash, so it has to come
  // before the new flash is set up.
  ActivateStonyMode(false);
  if (type != ContentType::BLOCK) return;
  flash_ = 1;
  tween::To(*this, flash_, 0, kFlashSeconds);
  if (InCrownRush() && Random().Range(0, 100) < kPercentWithCrown) crown = true;
}

// The burst depends on the old content, so it comes before the square is emptied. The lightning
// and the crown are cleared as they are read, so resetting the same square twice bursts and
// collects only once.
void Square::ResetSquare() {
  if (contentType_ == ContentType::BLOCK) Burst();
  SetContent(ContentType::EMPTY);
  if (LightningGO_) std::exchange(LightningGO_, nullptr)->DestroyAtOnce();
  if (std::exchange(crown, false)) CollectCrown(object());
}

void Square::Burst() {
  const Block& block = BlockOf(block_color_);
  // The burst plays on a copy of the block's sprite, so the square itself can be emptied at once.
  // The sequence belongs to that copy, which keeps it out of reach of the KillAll that SetContent
  // triggers right afterwards.
  Object& remains = object().Child("Remains").Stretch();
  remains.draw_order = kMarkLayer;
  remains.Add<Image>(block.sprite_);
  ParticleStyle crumbs = ParticleStyle::Burst(block.tint);
  crumbs.burst = 4;
  Object& spray = object().Child("Crumbs");
  spray.draw_order = kMarkLayer;
  auto& particles = spray.Add<Particles>(std::move(crumbs), false);
  tween::Sequence(remains)
      .AppendInterval(kWaveSecondsPerSquare * static_cast<float>(cell.row + cell.column))
      .Append(tween::PopOut(remains, kBurstSeconds))
      .AppendCallback({&particles, &Particles::Play})
      .AppendInterval(particles.style.lifetime.max)
      .OnComplete({this, [&remains, &spray] {
                     remains.Destroy();
                     spray.Destroy();
                   }});
}

void Square::ActivateStonyMode(bool stony) {
  if (stony) {
    tween::To(*this, stone_, 1, kStoneSeconds)
        .Delay(kStoneSecondsPerRow * static_cast<float>(kSide - 1 - cell.row));
  } else {
    tween::KillAll(*this);
    stone_ = flash_ = 0;
  }
}

// On a square that already has a lightning, this keeps the mark and just restarts the countdown. A
// new mark shrinks from three times its size.
void Square::SetLightning(int countdown) {
  if (!LightningGO_) {
    LightningGO_ = &object().Child("Lightning").Stretch().Scaled(3);
    LightningGO_->draw_order = kMarkLayer;
    countdownText_ = &AddLightningMark(*LightningGO_);
    tween::Scale(*LightningGO_, 1, 0.3f).Eased(Ease::OutBack);
  }
  PlaySound(thunderClip_);
  lightningLeftMoves_ = countdown;
  countdownText_->SetNumber(countdown);
}

// Needs a square with a lightning, since neither the label nor the mark is checked here.
bool Square::DecreaseCountdown() {
  countdownText_->SetNumber(--lightningLeftMoves_);
  tween::PunchScale(*LightningGO_, 0.4f, 0.3f);
  return lightningLeftMoves_ == 0;
}

bool Square::IsPointInSquare(Vec2 point) const {
  // The rectangle is cached a short while after Start. Until then no point counts as inside, and
  // after the board moves or resizes it must be set anew.
  if (!worldCorners_) Log("Square WorldCorners NOT set");
  return worldCorners_ && worldCorners_->Contains(point);
}

void Square::SetWorldCornersDelayed() {
  Invoke(Seconds(kCornersDelay), [this] { SetWorldCorners(); });
}

void Square::Draw(Painter& painter) const {
  const Rect rect = object().LocalRect();
  const auto draw = [&](Sprite sprite, float opacity) {
    if (opacity > 0) painter.DrawSprite(sprite, rect, {.tint = kWhite.WithAlpha(opacity)});
  };
  // A preview is translucent, so the empty square is painted beneath it. A block covers the square
  // by itself.
  if (contentType_ != ContentType::BLOCK) draw(emptyBlockSprite, 1);
  if (contentType_ == ContentType::EMPTY) return;

  const float side = rect.Width();
  const auto highlight = [&](float opacity) { return kWhite.WithAlpha(0.6f * opacity); };
  if (contentType_ == ContentType::TEMP_BLOCK) {
    draw(GetBlockSprite(block_color_), kPreviewOpacity);
    return painter.StrokeRect(rect.Inset(side * 0.04f), side * 0.2f, 1.5f, highlight(1));
  }
  draw(GetBlockSprite(block_color_), 1);
  draw(kStoneSprite, stone_);
  if (flash_ > 0) painter.FillRect(rect.Inset(side * 0.04f), side * 0.2f, highlight(flash_));
  if (crown) {
    painter.FillCircle(rect.Center(), side * 0.4f, theme::kInk.WithAlpha(0.7f));
    painter.DrawSprite("kit/crown", rect.Inset(side * 0.16f));
  }
}

Label& AddLightningMark(Object& parent) {
  Object& glow = parent.Child("Glow").Span({-0.6, -0.6}, {1.6, 1.6});
  tween::Fade(glow.Add<Image>("kit/glow", theme::kGold), 0.3f, 0.45f).Loops(kForever, Loop::Yoyo);
  parent.Child("Bolt").Stretch().Add<Image>(kLightningSprite);
  const TextStyle style = theme::Outlined(17, kWhite, theme::kMidnight, 2);
  return parent.Child("Countdown").Pin({0.78, 0.27}).Add<Label>("", style);
}

}  // namespace merivalo::block_puzzle
