#pragma once

#include <limits>

#include "engine/ui/arranger.h"

namespace merivalo {

// Gives its object a fixed design size and scales it uniformly to fit the parent's rectangle, so
// that what is inside can be placed in constant units. It owns the object's place, size and scale:
// animate a child instead.
//
//   Object& board = area.Child("Board");
//   board.Add<FitBox>(Vec2{340, 340});
class FitBox : public Arranger {
 public:
  explicit FitBox(Vec2 design_size, Vec2 align = anchor::kCenter,
                  float max_scale = std::numeric_limits<float>::max())
      : design_size_(design_size), align_(align), max_scale_(max_scale) {}

  void Rebuild() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  bool Stale() const override;

  Vec2 design_size_;
  Vec2 align_;
  float max_scale_;
  Rect room_;
};

}  // namespace merivalo
