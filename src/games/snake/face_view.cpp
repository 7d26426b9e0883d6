/*
 * Draws the snake's head and moves it through three numbers, `gape`, `lids_` and `tongue_`, which
 * run from 0 at rest to 1. The clips move one of them at a time through Swing, and Draw reads the
 * current values, with `dazed` taking over the tongue and the eyes. The face looks downwards, so
 * negative y is ahead of it.
 */
#include "games/snake/face_view.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/painter.h"
#include "shell/kit/theme.h"

namespace merivalo::snake {
namespace {

constexpr float kGapeSeconds = 0.34f;
constexpr float kChewSeconds = 0.16f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kFlickSeconds = 0.22f;

constexpr Vec2 kHeadSize{32, 32};
constexpr float kEyeRadius = 5.6f;

const Sprite kHead = "snake/head";
const Sprite kMouth = "snake/mouth";
const Sprite kTongue = "snake/tongue";

}  // namespace

void FaceView::OnCreate() {
  clips_ = &object().Sized(kHeadSize).Add<Animator>();
  clips_->Define("abrir", [this] { return Swing(gape, kGapeSeconds, 1); })
      .Define("comer", [this] { return Swing(gape, kChewSeconds, 3); })
      .Define("blink", [this] { return Swing(lids_, kBlinkSeconds, 1); })
      .Define("iddle", [this] { return Swing(tongue_, kFlickSeconds, 2); });
}

Tween FaceView::Swing(float& part, float seconds, int times) {
  // A clip cut off halfway would leave its part stuck, so every part is cleared first, even a
  // `gape` set from outside.
  gape = lids_ = tongue_ = 0;
  // There and back are two loops of half the time: chewing runs six legs of 0.08 s, 0.48 s in all.
  return tween::To(*this, part, 1, seconds / 2).Loops(2 * times, Loop::Yoyo);
}

void FaceView::Draw(Painter& painter) const {
  const float tongue = dazed ? 0.7f : tongue_;
  // The head, drawn later, covers the root of the tongue.
  if (tongue > 0) painter.DrawSprite(kTongue, Rect::Around({0, -6 - 14 * tongue}, {10, 16}));
  // The jaw slides out from under the snout, which draws back.
  if (gape > 0) painter.DrawSprite(kMouth, Rect::Around({0, -2 - 7 * gape}, {28, 24}));
  const Vec2 snout{0, 5 * gape};
  painter.DrawSprite(kHead, Rect::Around(snout, kHeadSize));
  for (const float x : {-7.2f, 7.2f}) DrawEye(painter, snout + Vec2{x, 2});
}

void FaceView::DrawEye(Painter& painter, Vec2 center) const {
  const auto stroke = [&](Vec2 reach) {
    painter.StrokeLine(std::array{center - reach, center + reach}, 1.9f, theme::kInk);
  };
  // A dazed face keeps its crosses even during a blink.
  if (lids_ > 0.5f && !dazed) return stroke({3.6f, 0});
  painter.FillCircle(center, kEyeRadius + 0.9f, Color::Hex(0x6FB52E));
  painter.FillCircle(center, kEyeRadius, kWhite);
  if (dazed) {
    stroke({2.4f, 2.4f});
    stroke({2.4f, -2.4f});
  } else {
    painter.FillCircle(center + Vec2{0, -1.7f}, 3.2f, theme::kInk);
    painter.FillCircle(center + Vec2{-1, -0.7f}, 1.1f, kWhite);
  }
}

}  // namespace merivalo::snake
