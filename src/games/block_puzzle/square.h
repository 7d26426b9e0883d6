#pragma once

#include <optional>

#include "engine/render/graphic.h"
#include "games/block_puzzle/pieces.h"

namespace merivalo {
class Label;
}

namespace merivalo::block_puzzle {

// A TEMP_BLOCK is a cell of the dragged piece's preview.
enum class ContentType { EMPTY, BLOCK, TEMP_BLOCK };

// One square of the board, with whatever lies on it.
class Square : public Graphic {
 public:
  explicit Square(Cell cell) : cell(cell) {}

  const Cell cell;

  // Only EMPTY needs no colour. In crown rush a new block may come with a crown.
  void SetContent(ContentType type, std::optional<BlockColor> block_color = {});
  ContentType Content() const { return contentType_; }
  // Empties it. Its block bursts, and its crown flies to the counter.
  void ResetSquare();
  void ActivateStonyMode(bool stony);

  void SetLightning(int countdown);
  // True when no placement is left.
  bool DecreaseCountdown();
  bool HasLightning() const { return LightningGO_ != nullptr; }
  bool HasCrown() const { return crown; }

  bool IsPointInSquare(Vec2 point) const;
  void SetWorldCorners() { worldCorners_ = object().WorldRect(); }
  // Once the layout has had time to settle.
  void SetWorldCornersDelayed();

  void Draw(Painter& painter) const override;

 private:
  void Start() override { SetWorldCornersDelayed(); }
  void Burst();

  ContentType contentType_ = ContentType::EMPTY;
  BlockColor block_color_ = BlockColor::RED;
  bool crown = false;
  std::optional<Rect> worldCorners_;

  // Null without a lightning.
  Object* LightningGO_ = nullptr;
  Label* countdownText_ = nullptr;
  int lightningLeftMoves_ = 0;

  // From 0 to 1: how far the block has turned to stone, and how much of its landing's flash is
  // left.
  float stone_ = 0;
  float flash_ = 0;
};

// A lightning's mark on all of `parent`. Returns the label for its countdown.
Label& AddLightningMark(Object& parent);

}  // namespace merivalo::block_puzzle
