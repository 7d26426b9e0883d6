#pragma once

#include <vector>

#include "engine/core/component.h"
#include "games/common/cards/card_spread.h"
#include "games/rummy/rules.h"

namespace merivalo::rummy {

class Card;

// Whatever a dealt card can go to: a hand, or the discard pile.
class IDealable {
 public:
  virtual ~IDealable() = default;
  virtual void GetCard(Card& card) = 0;
};

// Gives `card` to `parent` where it is seen now, at the same size, for the parent to lay it out.
void Adopt(Object& card, Object& parent);

// A row of cards, left to right in the order of its object's children: that order is the truth
// of the row, and a drag changes it. The melds are found among neighbours in that order.
class Hand : public Component, public IDealable {
 public:
  explicit Hand(SpreadOptions spread) : spread_(spread) {}

  std::vector<Card*> CardsInHand() const;
  int Count() const { return object().ChildCount(); }
  bool Holds(const Card& card) const;

  void GetCard(Card& card) override;

  // The row as it stands, `without` one card that is on its way out, with the present marks.
  HandRow Row(const Card* without = nullptr) const;
  // Finds the melds among the cards, but for `without`, and marks them. A row that is too short
  // keeps its marks.
  virtual HandRow SetMatchedCards(const Card* without = nullptr);
  bool CanClose() const { return Row().CanClose(); }
  // Of the loose cards, as last marked.
  int GetCurrentPoints() const { return Row().Points(); }

  // While the opening deal runs, the row neither sorts itself nor lets its cards be touched.
  void SetDealing(bool dealing) { _isDealing = dealing; }

  // Puts the row in the best of its own order, by number and by suit.
  void TakeBestOrder();
  void Arrange(const Order& order);
  void ShowAllCards() const;

 protected:
  void OnCreate() override;
  void ShowMarks(const HandRow& row, const Card* without) const;

  bool _isDealing = false;

 private:
  SpreadOptions spread_;
};

// The player's row: face up and lively. It is looked at every frame.
class PlayerHand : public Hand {
 public:
  using Hand::Hand;

  // While the player is to drop a card: a new meld then rings, and the close area follows.
  void SetDropPhase(bool drop_phase) { drop_phase_ = drop_phase; }
  bool CanClosePlayer() const { return _canClose; }
  Event<bool> OnCanCloseChanged;

  void GetCard(Card& card) override;
  HandRow SetMatchedCards(const Card* without = nullptr) override;
  // The reorder button: by number, then by suit, and so on.
  void OrderHand();
  // Moves a carried card to where it is held over the row.
  void FollowDrag(Card& card);

 private:
  void Update() override;

  bool _canClose = false;
  bool drop_phase_ = false;
  int _currentMatches = 0;
  bool _orderByNumber = true;
};

// The computer's row, face down until the end.
class BotHand : public Hand {
 public:
  using Hand::Hand;

  void GetCard(Card& card) override;

 private:
  void OnEnable() override;
};

}  // namespace merivalo::rummy
