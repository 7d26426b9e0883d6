/*
 * Marks the snake's tutorial as seen and then starts the game when the tutorial closes, or does
 * nothing where no start action was given.
 */
#include "games/common/plain_tutorial.h"

#include "engine/prefs/prefs.h"
#include "shell/frame/pause_menu.h"

namespace merivalo {

void Ctrl_TutorialBuscaminas::Closing() {
  if (!gameSnake) return;
  Prefs().SetInt(TutorialSeenKey(MiniGames::SNAKE), 1);
  gameSnake();
}

}  // namespace merivalo
