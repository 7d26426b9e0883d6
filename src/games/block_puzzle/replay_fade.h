#pragma once

#include "engine/core/object.h"

namespace merivalo::block_puzzle {

// Covers the screen when it is activated, and starts a new match behind the cover.
class ReplayFade : public Component {
 public:
  void RestartBoard();
  void DisableFade() { object().SetActive(false); }

 private:
  void OnCreate() override;
};

}  // namespace merivalo::block_puzzle
