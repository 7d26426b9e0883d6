#pragma once

#include "engine/core/object.h"

// What fits the game to the screen.
namespace merivalo::block_puzzle {

// Keeps its object the largest square in the middle of its parent.
class BoardResizer : public Component {
 public:
  explicit BoardResizer(float squareOffset) : squareOffset(squareOffset) {}

  // The margin around the squares, as a part of the board's side.
  const float squareOffset;
  // The side of one square.
  float blockSize = 0;

  void Resize();

 private:
  void OnCreate() override { Resize(); }
  void Update() override { Resize(); }
};

// Keeps the tray as wide as the board, in the middle of its parent.
class PiecesAreaResizer : public Component {
 public:
  explicit PiecesAreaResizer(const Object& board) : boardRT_(board) {}

  void Resize();

 private:
  void OnCreate() override { Resize(); }
  void Update() override { Resize(); }

  const Object& boardRT_;
};

// Scales the drag threshold with the screen's density, for as long as its scene lasts.
class AdaptingEventSystemDragThreshold : public Component {
 public:
  explicit AdaptingEventSystemDragThreshold(bool runOnAwake = true) : runOnAwake(runOnAwake) {}

  void UpdatePixelDrag(float screenDpi);

 private:
  static constexpr int referenceDPI = 100;
  static constexpr float referencePixelDrag = 8;

  void OnCreate() override;
  void OnDestroy() override;

  bool runOnAwake;
  float previous_dp_ = 0;
};

}  // namespace merivalo::block_puzzle
