#pragma once

#include "engine/core/component.h"

namespace merivalo {

class Button;
class CanvasGroup;

// Keeps a rewarded button dimmed and inert until a rewarded advertisement is ready. It is dimmed
// again only when it is next enabled.
class Ctrl_VisibleSiRewarded : public Component {
 public:
  // What is left out is looked for on its own object.
  explicit Ctrl_VisibleSiRewarded(CanvasGroup* group = nullptr, Button* target = nullptr)
      : cv(group), button(target) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetAvailable(bool available);

  CanvasGroup* cv;
  Button* button;
};

// Reveals a hidden rewarded button once an advertisement is ready, but only to a player who is
// still early in the day's challenges.
class RewardedButtonConditional : public Component {
 public:
  explicit RewardedButtonConditional(CanvasGroup& buttonObject) : _buttonObject(buttonObject) {}

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Reveal();

  CanvasGroup& _buttonObject;
};

}  // namespace merivalo
