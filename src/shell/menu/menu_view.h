#pragma once

#include <string>

#include "engine/anim/tween.h"

namespace merivalo {

class Button;
class CanvasGroup;
class GridAnimation;
class PillCounter;
class SetText;
class Shape;
class SlabButton;

// The objects of the menu: a fixed top bar over a scrolling column of rows, one of which is the
// grid of games. It has no behaviour but its toast. Windows go on its object, after it.
class MenuView : public Component {
 public:
  // A full-width row of the column, under those added on that side before it. An inactive row
  // takes no room.
  Object& AddRowAboveGrid(std::string name, float height);
  Object& AddRowBelowGrid(std::string name, float height);

  // Tells for a moment how many more crowns a locked game needs.
  void ShowMissingCrowns(int crowns_missing);

  // Everything but the windows.
  CanvasGroup* page = nullptr;
  GridAnimation* grid = nullptr;
  // The top bar.
  PillCounter* crowns = nullptr;
  Button* crowns_button = nullptr;
  SlabButton* leaderboard_button = nullptr;
  SlabButton* settings_button = nullptr;
  // Covers the windows too. Its object is inactive until it is needed.
  Shape* fade = nullptr;

 private:
  void OnCreate() override;

  void BuildColumn();
  void BuildTopBar();
  void BuildToast();
  void BuildFade();

  Object* column_ = nullptr;
  Object* toast_ = nullptr;
  SetText* toast_text_ = nullptr;
  Tween toast_motion_;
};

}  // namespace merivalo
