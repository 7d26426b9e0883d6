#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace merivalo {

class Image;

// A card on the table, of kCardSize: its face or its back, above a soft shadow. It turns over at
// once or with a flip, and flies to a place of the world.
class CardSprite : public Component {
 public:
  static constexpr float kFlipSeconds = 0.2f;
  static constexpr float kFlightSeconds = 0.25f;

  CardSprite(Sprite face, Sprite back, bool face_up = false)
      : face_(face), back_(back), face_up_(face_up) {}

  bool FaceUp() const { return face_up_; }
  void SetFaceUp(bool face_up);
  void SetFace(Sprite face);
  void SetBack(Sprite back);
  // Turns it over: it narrows to an edge, changes side and widens again.
  void Flip(bool face_up, float seconds = kFlipSeconds);
  // Glides it to `world` and there calls `arrived`; it is drawn above the table on the way.
  void FlyTo(Vec2 world, float seconds = kFlightSeconds, Action arrived = {});
  bool Flying() const { return flying_; }
  // Ends a flight where it is, without its `arrived`: for a card that is sent elsewhere on the way.
  void StopFlying();
  // Draws only the top `part` of its height, and no shadow, for a card that others cover: what
  // cannot be seen is not drawn.
  void ShowTopPart(float part);

  // What is seen of it; flips turn this, not the card's object.
  Object& Content() const { return *content_; }

 protected:
  void OnCreate() override;

 private:
  void Show();

  Sprite face_;
  Sprite back_;
  bool face_up_;
  bool flying_ = false;
  Object* content_ = nullptr;
  Image* image_ = nullptr;
  Tween flip_;
  Tween flight_;
};

}  // namespace merivalo
