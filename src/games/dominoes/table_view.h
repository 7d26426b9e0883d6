#pragma once

#include "engine/core/component.h"
#include "games/dominoes/rules.h"

namespace merivalo {
class CanvasGroup;
class Gradient;
class Image;
class Label;
}  // namespace merivalo

namespace merivalo::dominoes {

// The table's units in dp: the layout of the chain and of the hands is in units of a 1080-wide
// canvas, and this one is 360 dp wide.
inline constexpr float kCanvasUnit = 1 / 3.f;
// The largest scale of the chain and of a lifted or flying tile, in dp per unit.
inline constexpr float kMaxScale = kPieceMaxScale * kCanvasUnit;

// A tile in a hand is 100 units wide with 10 between tiles, in a row 200 units high (50 for the
// computer's hidden tiles). The scale that fits `count` tiles into `room`; a bare hand keeps the
// scale of seven.
float HandScaleFor(int count, Vec2 room, float row_height);

// Lays out the children of a hand's container side by side and eases its scale towards the one
// that fits them into its band: a hand that shrinks grows its tiles smoothly, and one that grows
// by drawing shrinks them to keep every tile in sight.
class HandRow : public Component {
 public:
  HandRow(Object& band, float row_height, float rescale_speed)
      : band_(&band), row_height_(row_height), rescale_speed_(rescale_speed) {}

 private:
  void Start() override;
  void Update() override;

  Object* band_;
  float row_height_;
  float rescale_speed_;
  float target_ = 1;
};

// Scales and moves the chain's container every frame so that all of it fits its area.
class DO_CenterContainer : public Component {
 public:
  static constexpr float rescaleSpeed = 0.3f;

  DO_CenterContainer(Object& area, const PieceStructure& line) : area_(&area), line_(&line) {}

  void SetLine(const PieceStructure& line) { line_ = &line; }
  // The whole way at once.
  void Snap();

 private:
  void OnCreate() override { Snap(); }
  void Update() override;

  Object* area_;
  const PieceStructure* line_;
};

// The play area, from the top: the computer's hidden hand, the table with the chain and the
// round, and the player's hand. It fits any canvas, and its parts are what the match drives.
class DO_Table : public Component {
 public:
  Object& Area() const { return object(); }
  Object& PiecesArea() const { return *pieces_area_; }
  // The felt, on which a lifted tile is dropped.
  Object& TableObject() const { return *table_; }
  Object& PiecesContainer() const { return *pieces_; }
  Object& MyPiecesContainer() const { return *my_pieces_; }
  Object& OpponentsPiecesContainer() const { return *opponents_; }
  Object& OpponentsEndPiecesContainer() const { return *opponents_end_; }
  CanvasGroup& OpponentsGroup() const { return *opponents_group_; }
  CanvasGroup& OpponentsEndGroup() const { return *opponents_end_group_; }
  CanvasGroup& MyPiecesGroup() const { return *my_pieces_group_; }
  Object& DraggingPieceContainer() const { return *dragging_; }
  Object& OpponentsMovingPieceContainer() const { return *moving_; }
  Object& OpponentsTakingPieceContainer() const { return *taking_; }
  Object& Mark(int branch) const { return *marks_[branch]; }
  Label& RoundText() const { return *round_; }
  DO_CenterContainer& Center() const { return *center_; }

  // In the area's own space: a finger above this is over the table.
  float DraggingThreshold() const;
  // The highest that a lifted tile of scale `scale` may rise.
  float DraggingThresholdTop(float scale) const;
  void SetTheme(int index);

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void Arrange();

  Object* top_band_ = nullptr;
  Object* bottom_band_ = nullptr;
  Object* table_ = nullptr;
  Object* pieces_area_ = nullptr;
  Object* pieces_ = nullptr;
  Object* my_pieces_ = nullptr;
  Object* opponents_ = nullptr;
  Object* opponents_end_ = nullptr;
  CanvasGroup* opponents_group_ = nullptr;
  CanvasGroup* opponents_end_group_ = nullptr;
  CanvasGroup* my_pieces_group_ = nullptr;
  Object* dragging_ = nullptr;
  Object* moving_ = nullptr;
  Object* taking_ = nullptr;
  std::array<Object*, 2> marks_{};
  Label* round_ = nullptr;
  Object* round_plate_ = nullptr;
  Gradient* cloth_ = nullptr;
  DO_CenterContainer* center_ = nullptr;
  PieceStructure bare_;
  Vec2 arranged_for_;
};

}  // namespace merivalo::dominoes
