#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "games/block_puzzle/pieces.h"

namespace merivalo::block_puzzle {

// Draws a piece, and sizes its object to it.
class PieceView : public Graphic {
 public:
  PieceView(Piece pieceInfo, float blockSize);

  const Piece& Info() const { return pieceInfo_; }
  Sprite GetSprite() const;
  float BlockSize() const { return blockSize_; }
  float BlocksScale() const { return blockScale_; }
  // The middle of a cell of its grid, filled or not.
  Vec2 WorldPositionOf(Cell cell) const { return object().ToWorld()(CenterOf(cell)); }

  void SetBlockSize(float size);
  // Shrinks each block within its cell.
  void SetBlocksScale(float scale) { blockScale_ = scale; }
  void SetAlpha(float alpha) { color.a = alpha; }

  void Draw(Painter& painter) const override;

 protected:
  void OnCreate() override { SetBlockSize(blockSize_); }

  // Its blocks look like empty squares.
  bool hollow_ = false;

 private:
  Vec2 CenterOf(Cell cell) const;

  Piece pieceInfo_;
  float blockSize_;
  float blockScale_ = 1;
};

}  // namespace merivalo::block_puzzle
