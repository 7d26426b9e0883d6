#pragma once

#include "engine/core/object.h"

namespace merivalo {

struct SpreadOptions {
  // Cards are shown this large where there is room.
  float max_scale = 1;
  // Between neighbours; below 0 they overlap even where there is room.
  float gap = 6;
  // The degrees by which the outer cards lean outwards. Below 0 the fan hangs from above.
  float fan = 0;
  // Cards that do not fit go into further rows and shrink, where they would otherwise overlap.
  bool wrap = false;
};

// Lays out its object's children, which are cards, in sibling order within its rectangle. They
// glide to their places whenever these change, except while they are lifted above the table
// (carried or flying, with a draw order of their own).
class CardSpread : public Component {
 public:
  explicit CardSpread(SpreadOptions options) : options_(options) {}

  // Puts a child in its place at once.
  void Settle(Object& card) const;
  void SettleAll() const;

 private:
  struct Place {
    Vec2 position;
    float scale = 1;
    float rotation = 0;
  };

  void Update() override;

  Place PlaceOf(int index) const;
  Place InRow(int index, int count) const;
  Place InGrid(int index, int count) const;

  SpreadOptions options_;
};

}  // namespace merivalo
