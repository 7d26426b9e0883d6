/*
 * Shows one card as a two-sided sprite and keeps three states on it: face up or down, touchable or
 * not, in a meld or not. OnCreate makes the parts that the setters use, so it has to run before
 * them. Turning over and joining a meld both end in Settle, which works out the height afresh from
 * those two flags.
 */
#include "games/rummy/card_view.h"

#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "engine/ui/canvas_group.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_sprite.h"
#include "shell/kit/drag_drop.h"

namespace merivalo::rummy {
namespace {

constexpr float kMeldRaise = 16;
constexpr float kRaiseSeconds = 0.3f;
constexpr float kLiftScale = 1.5f;
// Cream with a touch of gold, so that melded cards read as one group.
constexpr Color kMatchTint = Color::Hex(0xFFE3A0);

// By CardSuit.
constexpr FrenchSuit kFrenchSuits[] = {FrenchSuit::Diamonds, FrenchSuit::Clubs, FrenchSuit::Hearts,
                                       FrenchSuit::Spades};

}  // namespace

// CardNumber counts from 0 and the face from 1: a queen is 11 here and asks for face 12.
merivalo::Sprite FaceOf(CardData card) {
  return FrenchCardFace(kFrenchSuits[static_cast<int>(card.Suit)],
                        static_cast<int>(card.Number) + 1);
}

void Card::OnCreate() {
  object().name = NameOf(_cardData);
  sprite_ = &object().Add<CardSprite>(FaceOf(_cardData), CardBack());
  face_ = sprite_->Content().GetInChildren<Image>();
  group_ = &object().Add<CanvasGroup>();
  group_->SetTouchable(false);
  drag_ = &object().Add<Draggable>();
  drag_->lift_scale = kLiftScale;
  drag_->draggable = false;
  object().Get<PointerArea>()->OnTap.Add(this, [this](const PointerEvent&) {
    if (_interactable) OnTapped(*this);
  });
}

void Card::SetVisible(bool visible) {
  if (_visible == visible) return;
  _visible = visible;
  sprite_->Flip(visible, kFlipSeconds);
  Settle();
}

void Card::SetInteractable(bool interactable) {
  _interactable = interactable;
  drag_->draggable = interactable;
  // Otherwise the pile or the row below takes the touch.
  group_->SetTouchable(interactable);
}

// The player's row may set this on each frame, so an unchanged mark has to return before Settle
// restarts the raise.
void Card::SetInMatch(bool in_match) {
  if (_isInMatch == in_match) return;
  _isInMatch = in_match;
  face_->color = in_match ? kMatchTint : kWhite;
  Settle();
}

bool Card::IsDragging() const { return drag_->Carried(); }

// Moves the sprite's content, not the card's object, whose place belongs to the row. A meld in a
// face-down row stays at height 0 and rises to 16 once it is turned up.
void Card::Settle() {
  raise_.Kill();
  const float height = _isInMatch && _visible ? kMeldRaise : 0;
  raise_ = tween::Move(sprite_->Content(), {0, height}, kRaiseSeconds);
}

}  // namespace merivalo::rummy
