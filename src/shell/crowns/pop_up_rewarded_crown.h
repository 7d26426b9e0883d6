#pragma once

#include "engine/core/object.h"

namespace merivalo {

class Label;
class PopUpWindow;
class SlabButton;

// The menu's offer of crowns for a rewarded advertisement.
class PopUpRewardedCrown : public Component {
 public:
  // Shows it if one of its three reasons holds; each does at most once in a run.
  void ShowPopUpCO();
  void Show();
  bool Shown() const;
  void RewardedYes();
  void RewardedNo();

  int coronasRewarded = 20;

 private:
  void OnCreate() override;
  void Update() override;

  void Keep();
  void Pay();
  void Report(const char* event) const;

  PopUpWindow* window_ = nullptr;
  Label* amount_ = nullptr;
  Label* text = nullptr;
  SlabButton* watch_ = nullptr;
  // The crowns of the advertisement under way are stored.
  bool kept_ = false;
};

}  // namespace merivalo
