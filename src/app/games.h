#pragma once

#include <string_view>
#include <vector>

namespace merivalo {

class Object;

struct GameScene {
  std::string_view name;
  void (*build)(Object& root);
};

// Every game that is built into the app.
const std::vector<GameScene>& GameScenes();

}  // namespace merivalo
