#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace merivalo {
class AidButton;
class CanvasGroup;
class Label;
}  // namespace merivalo

namespace merivalo::tile_match {

class BoardView;

// Fills the room between the header and the banner: the board, and above it a strip with the
// clock, the best time and the clue button.
class PlayArea : public Component {
 public:
  BoardView& Panel() const { return *panel_; }
  AidButton& Clue() const { return *clue_; }
  CanvasGroup& ClueGroup() const { return *clueButtonCG; }

  void ShowTime(float seconds);
  // Until then there is no place for it.
  void ShowBestTime(float seconds);

 private:
  void OnCreate() override;
  void LateUpdate() override { ResizeGamePanel(); }
  // Follows the window.
  void ResizeGamePanel();
  void SetPanelSizes();

  BoardView* panel_ = nullptr;
  Object* HUD = nullptr;
  Object* clocks_ = nullptr;
  Label* timerText = nullptr;
  Label* bestTimeText = nullptr;
  AidButton* clue_ = nullptr;
  CanvasGroup* clueButtonCG = nullptr;
  Vec2 sized_for_;
};

}  // namespace merivalo::tile_match
