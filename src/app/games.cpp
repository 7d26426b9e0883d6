#include "app/games.h"

namespace merivalo {

const std::vector<GameScene>& GameScenes() {
  // clang-format off
  static const std::vector<GameScene> kScenes = {
  };
  // clang-format on
  return kScenes;
}

}  // namespace merivalo
