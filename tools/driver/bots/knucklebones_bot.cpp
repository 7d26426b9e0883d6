#include "driver/bot.h"
#include "games/knucklebones/board_view.h"
#include "games/knucklebones/controller.h"
#include "shell/kit/die_view.h"

namespace merivalo::knucklebones {
namespace {

// Plays as the computer would in its place; it drags the die most of the time and taps the
// column otherwise, and re-rolls a low die now and then.
class KnucklebonesBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const KNB_GameManager& game = *KNB_GameManager::instance;
    if (!game.MayPlace()) return;
    const DieView& die = *game.PlayerDice();
    if (game.RefreshOffered() && die.Face() <= 2 && rng.Chance(0.3f)) {
      session.Tap("Refresh");
      return;
    }
    std::vector<int> valid;
    for (int column = 0; column < kColumns; ++column) {
      if (game.Board(true)[column].PositionAvailable()) valid.push_back(column);
    }
    const int column =
        GetTargetColumn(game.Board(true), game.Board(false), valid, FaceIndex{die.Face() - 1}, rng);
    const Object& target = game.View(true).Column(column);
    if (rng.Chance(0.7f)) {
      session.Drag(die.object().WorldPosition(), target.WorldPosition());
    } else {
      session.Tap(target);
    }
  }

  bool MidMatch() override {
    const auto& game = KNB_GameManager::instance;
    int placed = 0;
    for (const DiceColumn& column : game->Board(true))
      placed += kPlaces - (column.Full() ? 0 : kPlaces - column.FirstFree());
    return game->MayPlace() && placed >= 3;
  }
};

const BotFor<KnucklebonesBot> kRegistered("Knucklebones");

}  // namespace
}  // namespace merivalo::knucklebones
