#pragma once

#include "engine/core/object.h"

namespace merivalo {

// How a pile lays out its cards, the bottom one first.
enum class PileLayout {
  // Downwards, each card a step below the one it covers: a tableau column. Cards that lie face
  // down take a shorter step.
  Fan,
  // All in one place: a foundation, a stock.
  Stack,
  // The last few side by side, the rest under the first of them: a waste pile.
  Deal,
};

struct PileOptions {
  PileLayout layout = PileLayout::Stack;
  // For Fan, in units of the card's height; for Deal, of its width.
  float face_up_step = 0.25f;
  float face_down_step = 0.1f;
  // For Deal: how many of the top cards are spread.
  int dealt_shown = 3;
  // For Fan: the steps shrink so that the column stays within this many card heights.
  float max_extent = 0;
};

// Lays out its object's children, which are cards of kCardSize, in sibling order from the top of
// its rectangle; a card with a CardSprite that is face down takes the shorter step. They glide to
// their places whenever these change, so a card that is given to the pile (SetParent keeps it where
// it was) flies there of itself.
class CardPile : public Component {
 public:
  explicit CardPile(PileOptions options) : options_(options) {}

  const PileOptions& Options() const { return options_; }
  void SetOptions(PileOptions options) { options_ = options; }
  int Count() const { return object().ChildCount(); }
  // Null when the pile is empty.
  Object* Top() const;
  // Where the card at `index` lies, in the pile's local space; `index` may be the next one.
  Vec2 PlaceOf(int index) const;
  // Puts every card in its place at once.
  void SettleAll() const;
  // No card is on its way to its place.
  bool Settled() const;

 private:
  void Update() override;
  float StepAfter(int index) const;

  PileOptions options_;
};

}  // namespace merivalo
