#include "driver/bot.h"
#include "games/snakes_and_ladders/controller.h"
#include "shell/kit/die_view.h"

namespace merivalo::snakes_and_ladders {
namespace {

// The die is the only choice: it taps it whenever it may.
class SnakesAndLaddersBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const SS_GameManager& game = *SS_GameManager::Instance;
    if (game.DieLive()) session.Tap(game.Dice().object());
  }

  bool MidMatch() override {
    const auto& game = SS_GameManager::Instance;
    return game->DieLive() && game->Position(true) > 20;
  }
};

const BotFor<SnakesAndLaddersBot> kRegistered("Snakes&Stairs");

}  // namespace
}  // namespace merivalo::snakes_and_ladders
