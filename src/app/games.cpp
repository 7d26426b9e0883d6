#include "app/games.h"

#include "games/tic_tac_toe/scene.h"

namespace merivalo {

const std::vector<GameScene>& GameScenes() {
  // clang-format off
  static const std::vector<GameScene> kScenes = {
      {"TicTacToe", tic_tac_toe::BuildScene},
  };
  // clang-format on
  return kScenes;
}

}  // namespace merivalo
