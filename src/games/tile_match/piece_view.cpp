/*
 * Builds one tile out of stacked layers and animates it. OnCreate makes the layers that the other
 * methods change, so it has to run before a picture or a mark is set. The whole body scales for
 * the pop-in and the throb, the picture alone for a press. Disable turns the input off and starts
 * the routine that fades the tile and the joining line together; at its end the line is destroyed,
 * while the tile's object stays with its body inactive.
 */
#include "games/tile_match/piece_view.h"

#include "engine/anim/curve.h"
#include "engine/anim/particles.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/ui/canvas_group.h"
#include "games/tile_match/geometry.h"
#include "games/tile_match/line_view.h"
#include "shell/kit/theme.h"

namespace merivalo::tile_match {
namespace {

// The removal is timed in shares of this: 0.125 s of flash, 0.5 s of vanishing, then 0.0625 s for
// the line.
constexpr float fadeTime = 0.25f;
constexpr float kFlashSeconds = fadeTime * 0.5f;
constexpr float kVanishSeconds = fadeTime * 2;
constexpr float kLineOutSeconds = fadeTime * 0.25f;
constexpr float kPopInSeconds = 0.3f;
constexpr float kPressSeconds = 0.25f;
constexpr float kThrobSeconds = 0.35f;
constexpr float kThrobScale = 1.18f;

constexpr float kPictureSize = 0.76f * kDesign.cell;
// The picture is centred on the face, above the lip.
constexpr float kPictureLift = 1.8f;

}  // namespace

void ON_Piece::OnCreate() {
  padding = kDesign.spacing / 2;
  OnTap.Add(this, [this](const PointerEvent&) { PressPiece(); });
  body_ = &object().Sized(kDesign.cell, kDesign.cell).Child("Body").Stretch();

  Object& background = body_->Child("Background").Stretch();
  backgroundCG_ = &background.Add<CanvasGroup>();
  background.Add<Image>("tile_match/tile");
  selectedObject_ = &body_->Child("Selected").Stretch(Insets::All(-2)).Inactive();
  selectedObject_->Add<Image>("tile_match/tile_selected");
  Object& success = body_->Child("Success").Stretch().Inactive();
  successCG_ = &success.Add<CanvasGroup>(0.f);
  success.Add<Image>("tile_match/tile_matched");
  pieceimage_ =
      &body_->Child("Picture").At(0, kPictureLift).Sized(kPictureSize, kPictureSize).Add<Image>();
}

void ON_Piece::SetPicture(Sprite picture) { pieceimage_->sprite = picture; }

// The pop-in and the throb share `body_motion_`. An endless throb can be stopped at any size, so
// the scale goes back to 1 by hand.
void ON_Piece::MarkAsClue(bool marked) {
  SetMarked(marked);
  body_motion_.Kill();
  body_->Scaled(1);
  if (!marked) return;
  object().BringToFront();
  body_motion_ = tween::Scale(*body_, kThrobScale, kThrobSeconds)
                     .Eased(Ease::InOutSine)
                     .Loops(kForever, Loop::Yoyo);
}

void ON_Piece::PopIn(float delay) {
  body_motion_ = tween::PopIn(*body_, kPopInSeconds).Delay(delay);
}

void ON_Piece::PressPiece() {
  Log(">> PressPiece");
  imgAnim.Kill();
  imgAnim = tween::PunchScale(pieceimage_->object(), 0.25f, kPressSeconds);
  OnPressed();
}

void ON_Piece::Disable(LineView* path) {
  SetEnabled(false);
  object().BringToFront();
  Particles::PlayOnce(object(), {}, ParticleStyle::Sparks(theme::kGold));
  BackScaleAnimation();
  StartRoutine(DeleteAnimation(path));
}

void ON_Piece::BackScaleAnimation() {
  const Curve pieceScaleCurve{{0, 1}, {0.12f, 1.2f}, {0.3f, 1.05f}, {0.6f, 0.6f}};
  const float length = pieceScaleCurve.Length();
  successCG_->object().SetActive(true);
  // Linear progress makes `t * length` the time on the curve: with a length of 0.6, t = 0.5 reads
  // it at 0.3 s, a scale of 1.05.
  tween::Progress(*this, length, [this, pieceScaleCurve, length](float t) {
    successCG_->object().Scaled(pieceScaleCurve.Evaluate(t * length));
  }).Eased(Ease::Linear);
}

Routine ON_Piece::DeleteAnimation(Ref<LineView> path) {
  const auto phase = [this](float seconds, std::function<void(float)> apply) {
    // Sets the start values at once, so that no frame shows older ones before the tween's first
    // step.
    apply(0);
    return tween::Progress(*this, seconds, std::move(apply)).Eased(Ease::Linear);
  };
  co_await phase(kFlashSeconds, [this, path](float t) {
    backgroundCG_->alpha = 1 - t;
    successCG_->alpha = Clamp01(2 * t);
    if (path) path->Group().alpha = Clamp01(2 * t);
  });
  co_await phase(kVanishSeconds, [this, path](float t) {
    pieceimage_->color.a = backgroundCG_->alpha = successCG_->alpha = 1 - t;
    if (path) path->SetInk(Lerp(path->Ink(), path->Ink().WithAlpha(1 - t), Clamp01(2 * t)));
  });
  body_->SetActive(false);
  if (!path) co_return;
  // The ink has faded to alpha 0 by now. It returns as white, and the group's alpha alone takes
  // the line out.
  path->SetInk(kWhite);
  co_await tween::Fade(path->Group(), 0, kLineOutSeconds).Eased(Ease::Linear);
  // The line may have been destroyed during the wait.
  if (path) path->object().Destroy();
}

}  // namespace merivalo::tile_match
