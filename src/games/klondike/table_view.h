#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "games/klondike/rules.h"
#include "shell/kit/backdrop.h"

namespace merivalo {
class CardPile;
class CardSprite;
class Draggable;
class Image;
class Particles;
}  // namespace merivalo

namespace merivalo::klondike {

// The table's own units, in which a card is 100 by 150.
inline constexpr float kDeckWidth = 100;
inline constexpr float kDeckHeight = 150;
// Down a column, and along the waste's fan.
inline constexpr float kVerticalSpace = 45;
inline constexpr float kWasteHorizontalSpace = 30;
inline constexpr float kColumnPitch = 106;
inline constexpr float kRowGap = 24;
// Six face-down cards under a king and its run down to the ace.
inline constexpr int kLongestColumn = 19;
inline constexpr Vec2 kTableSize{kColumns * kColumnPitch - (kColumnPitch - kDeckWidth),
                                 2 * kDeckHeight + kRowGap + (kLongestColumn - 1) * kVerticalSpace};
// Cards as large as the width allows; the board shrinks on a short canvas, so a column of 19 always
// fits below the top row.
inline constexpr float kFeltMargin = 10;
inline constexpr float kTableScale = (344 - 2 * kFeltMargin) / kTableSize.x;
inline constexpr Vec2 kBoardSize = kTableSize * kTableScale + Vec2{2, 2} * kFeltMargin;

// The 13 piles and the 52 cards, drawn as the rules say. It decides nothing: it reports taps on the
// stock and where a dragged card or run was let go.
class TableView : public Component {
 public:
  explicit TableView(const CardLogic& logic) : logic_(logic) {}

  // A tap on the stock or on its empty place.
  Event<> OnStockTapped;
  Event<int> OnCardLifted;
  // A pile took the card: the first in the rules' order that it lies over and that accepts it.
  Event<int, int> OnCardDropped;
  // Nothing took it and it is back; `refused` when a pile that it lay over did not accept it.
  Event<int, bool> OnCardReturned;

  // Puts every card into its pile, turned as the rules have it; a card that changes place glides
  // there, and one that turns flips, unless `at_once`.
  void Show(bool at_once = false);
  void SetBack(Sprite back);
  void SetCloth(BackdropColors cloth);
  // Ends a drag as if nothing had taken it: for a new deal or a pause.
  void CancelDrag();

  // Moves the card, with those above it, towards where it would lie on `pile`; 1 is there.
  void HoldOver(int card, int pile, float progress);
  // Lets the cards that a hint or a drag held go back to their places.
  void Release(int card);

  // The pile's drop test: the card lies over it, measured from its top card.
  bool Overlaps(int pile, int card) const;
  // Writes how each pile met a card let go, and whether one of them refused it.
  bool LogDrop(int card) const;
  Object& CardObject(int card) const { return *cards_[card]; }
  Object& PileObject(int pile) const { return *piles_[pile]; }
  // Where the card's object would lie on `pile`, in the world.
  Vec2 NextPlaceOn(int pile) const;

 protected:
  void OnCreate() override;

 private:
  void LateUpdate() override;

  void AddPile(int pile, Vec2 at);
  void AddCard(int card);
  void Lift(int card);
  void PlaceAbove(int card);
  void ShowActiveCards(int pile);
  Routine StartStars();
  Vec2 TableLocal(Vec2 world) const;

  const CardLogic& logic_;
  Object* table_ = nullptr;
  Object* felt_ = nullptr;
  std::array<Object*, kPileCount> piles_{};
  std::array<Image*, kPileCount> slots_{};
  std::array<Object*, Public::CARD_NUMS> cards_{};
  std::array<int, Public::CARD_NUMS> shown_numbers_{};
  Object* stars_object_ = nullptr;
  Particles* stars_ = nullptr;
  RoutineHandle stars_start_;
  // The card that is carried, or -1; where it was last seen.
  int carried_ = -1;
  Vec2 carried_at_;
};

}  // namespace merivalo::klondike
