#pragma once

#include <vector>

#include "engine/core/object.h"

namespace merivalo {

// Puts a list of sibling buttons in a random order that is drawn once and kept.
class GameListOrder : public Component {
 public:
  // The buttons' numbers, joined by '#'.
  static constexpr char kOrderKey[] = "GameOrder";

  explicit GameListOrder(std::vector<Object*> buttons) : _buttons(std::move(buttons)) {}

 private:
  void Start() override;

  std::vector<Object*> _buttons;
};

}  // namespace merivalo
