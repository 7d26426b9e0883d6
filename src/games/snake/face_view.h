#pragma once

#include "engine/anim/tween.h"
#include "engine/render/graphic.h"

namespace merivalo {
class Animator;
}

namespace merivalo::snake {

// A head that looks downwards, with a jaw, eyelids and a tongue that move.
class FaceView : public Graphic {
 public:
  // Its clips are "abrir" (a gape and a bite), "comer" (chewing), "blink" and "iddle" (a flick of
  // the tongue).
  Animator& Clips() const { return *clips_; }

  void Draw(Painter& painter) const override;

  // Crossed-out eyes, after a crash.
  bool dazed = false;
  // How far the mouth is open, from 0 to 1.
  float gape = 0;

 private:
  void OnCreate() override;

  // Starts from the face at rest, and takes `part` to 1 and back `times` times.
  Tween Swing(float& part, float seconds, int times);
  void DrawEye(Painter& painter, Vec2 center) const;

  Animator* clips_ = nullptr;
  float lids_ = 0;
  float tongue_ = 0;
};

}  // namespace merivalo::snake
