#pragma once

#include "engine/core/object.h"

namespace merivalo {

// A tall board with the places for its two plates, filling its object. They stand above the board,
// or beside it where that leaves it larger, as on a short canvas.
//
//   auto& stage = screen.BoardArea().Add<ScoredBoard>(Vec2{300, 480});
//   stage.Score().Add<StatBox>("kit_score", kBackdrop.Panel());
class ScoredBoard : public Component {
 public:
  explicit ScoredBoard(Vec2 design_size) : design_size_(design_size) {}

  // Of the design size, scaled to fit.
  Object& Board() const { return *board_; }
  Object& Score() const { return *score_; }
  Object& Best() const { return *best_; }

 private:
  void OnCreate() override;
  void LateUpdate() override;

  void Arrange();
  Vec2 Fitted(Vec2 room) const;
  void PlacePlates(Vec2 size, Vec2 right_place);

  Vec2 design_size_;
  Object* room_ = nullptr;
  Object* board_ = nullptr;
  Object* score_ = nullptr;
  Object* best_ = nullptr;
  Vec2 arranged_for_;
};

}  // namespace merivalo
