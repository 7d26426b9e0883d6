#pragma once

#include "engine/core/object.h"

namespace merivalo::block_puzzle {

// The tray's part of the height that it shares with the board.
inline constexpr float kTrayShare = 0.26f;

// The two plates and the clear button stand in a row above the board. On a short canvas, where the
// board is narrow, they stand in a column beside it and leave it their height.
class StatusPlacer : public Component {
 public:
  struct Parts {
    Object& board_and_tray;
    Object& board_slot;
    Object& score;
    Object& best;
    Object& clear;
  };

  explicit StatusPlacer(Parts parts) : parts_(parts) {}

 private:
  void OnCreate() override { LateUpdate(); }
  void LateUpdate() override;

  Parts parts_;
};

}  // namespace merivalo::block_puzzle
