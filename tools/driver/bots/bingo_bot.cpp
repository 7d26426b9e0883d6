#include "driver/bot.h"
#include "games/bingo/card_view.h"
#include "games/bingo/controller.h"
#include "shell/kit/slab_button.h"

namespace merivalo::bingo {
namespace {

// Turns the caller up to full speed, daubs each called number on its card and claims a prize as
// soon as the card holds one. A match at the lowest speed would take half an hour.
class BingoBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Ctrl_Bingo& game = *Ctrl_Bingo::Instance;
    if (!game.Moving()) return;
    if (game.Speed() < lVelocidadesDisponibles.back() &&
        session.CanTap(game.SpeedButton().object())) {
      session.Tap(game.SpeedButton().object());
      return;
    }
    const Ctrl_Carton& card = game.Card();
    for (const Cell cell : kCard.Cells()) {
      const int number = card.carton().At(cell);
      if (number != 0 && !card.Tachado(cell) && game.Drum().BolaSalida(number)) {
        session.Tap(card.WorldCenterOf(cell));
        return;
      }
    }
    const Carton& mine = card.carton();
    if (game.MayClaim() && !PrizesOf(std::span(&mine, 1), game.Drum(), game.Available()).empty()) {
      session.Tap(game.BingoButton().object());
    }
  }

  // The caller does not wait for anyone.
  bool RealTime() override { return true; }

  bool MidMatch() override {
    const auto& game = Ctrl_Bingo::Instance;
    return game->Moving() && game->Drum().lBolasSalidas.size() >= 12;
  }
};

const BotFor<BingoBot> kRegistered("Bingo");

}  // namespace
}  // namespace merivalo::bingo
