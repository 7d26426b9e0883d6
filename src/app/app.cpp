#include "app/app.h"

#include "app/games.h"
#include "app/services.h"
#include "engine/core/scenes.h"

namespace merivalo {

void StartApp() {
  StartServices();
  for (const GameScene& game : GameScenes()) Scenes::Register(std::string(game.name), game.build);
}

}  // namespace merivalo
