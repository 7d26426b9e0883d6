#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "games/rummy/rules.h"

namespace merivalo {
class CanvasGroup;
class CardSprite;
class Draggable;
class Image;
}  // namespace merivalo

namespace merivalo::rummy {

// Its French face.
merivalo::Sprite FaceOf(CardData card);

// A card on the table. Whichever row or pile holds it as a child lays it out; what is seen of it
// turns over, and stands out of its row while it lies in a meld.
class Card : public Component {
 public:
  static constexpr float kFlipSeconds = 0.4f;

  explicit Card(CardData data) : _cardData(data) {}

  CardData Data() const { return _cardData; }

  bool Visible() const { return _visible; }
  // Turns it over; a face-up card shows its back until the turn is half done.
  void SetVisible(bool visible);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsInMatch() const { return _isInMatch; }
  void SetInMatch(bool in_match);
  bool IsDragging() const;

  Draggable& Drag() const { return *drag_; }
  CardSprite& Sprite() const { return *sprite_; }

  // A tap on a card that is not carried.
  Event<Card&> OnTapped;

 private:
  void OnCreate() override;
  // Raised while face up in a meld, level otherwise.
  void Settle();

  CardData _cardData;
  bool _visible = false;
  bool _interactable = false;
  bool _isInMatch = false;
  CardSprite* sprite_ = nullptr;
  Draggable* drag_ = nullptr;
  CanvasGroup* group_ = nullptr;
  Image* face_ = nullptr;
  Tween raise_;
};

}  // namespace merivalo::rummy
