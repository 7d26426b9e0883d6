#pragma once

#include <string_view>
#include <vector>

namespace merivalo {

class Object;

struct GameScene {
  std::string_view name;
  void (*build)(Object& root);
};

// Every game that is built into the app, in catalogue order; those without a record come last.
const std::vector<GameScene>& GameScenes();

}  // namespace merivalo
