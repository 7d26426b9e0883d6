#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "games/rummy/hand_view.h"

namespace merivalo {
class Image;
}

namespace merivalo::rummy {

class Card;

// A pile that asks to be tapped: it waits a little, jolts, and again, for as long as it asks.
class Bounce : public Component {
 public:
  void SetOn(bool on);

 private:
  Tween bounce_;
};

// The stock: a stack of backs, as deep as the cards left. Cards are made on top of it when drawn.
class MainPile : public Component {
 public:
  Event<> OnTapped;

  void ShowCount(int cards) const;
  // A face-down card at the stock's place, for whoever draws it.
  Card& InstatiateTopCard(CardData data);
  Bounce& Prompt() const { return *bounce_; }

 private:
  void OnCreate() override;

  Object* layers_ = nullptr;
  Bounce* bounce_ = nullptr;
};

// The discards, the top one last. A card comes here face up, or face down to close the game.
class DiscardPile : public Component, public IDealable {
 public:
  Event<> OnTapped;

  int Count() const { return cards_->ChildCount(); }
  // Null when the pile is empty.
  Card* Top() const;
  // Takes the top card off, for a hand to take.
  Card* TakeTop();
  void GetCard(Card& card) override;
  void GetClosingCard(Card& card);
  // Those that went back into the stock; the top card stays.
  void DestroyUnderTop();
  Bounce& Prompt() const { return *bounce_; }

 private:
  void OnCreate() override;
  void Place(Card& card);
  // Only the top cards can be seen, so only they are drawn.
  void ShowTop() const;

  Object* cards_ = nullptr;
  Bounce* bounce_ = nullptr;
};

}  // namespace merivalo::rummy
