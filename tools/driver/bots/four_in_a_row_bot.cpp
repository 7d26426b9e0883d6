#include "driver/bot.h"
#include "games/four_in_a_row/controller.h"

namespace merivalo::four_in_a_row {
namespace {

// Plays as the strongest computer would in its place, with a bomb or a hammer now and then.
class FourInARowBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const FC_Ctrl_Game& game = *FC_Ctrl_Game::Instance;
    if (!game.AwaitsDrop()) return;
    Board swapped = game.Caja().State();
    for (const Cell cell : kBoard.Cells()) {
      if (swapped[cell] != Player::None) swapped[cell] = Other(swapped[cell]);
    }
    const int column = Ctrl_IA4Raya(Ctrl_IA4Raya::nivelMax).CalcularMovIa(swapped, rng).iColumna;
    if (rng.Chance(0.04f)) session.Tap(rng.Chance(0.5f) ? "Bomb" : "Hammer");
    session.Tap(game.Caja().object().ToWorld()(Ctrl_Caja::CenterOf({column, 2})));
  }

  // A draw opens no pop-up.
  std::optional<Outcome> Result() override {
    const auto& game = FC_Ctrl_Game::Instance;
    return game && game->Winner() == Result::Draw ? Outcome::Draw : Bot::Result();
  }

  bool MidMatch() override { return Moves() >= 5 && FC_Ctrl_Game::Instance->AwaitsDrop(); }
};

const BotFor<FourInARowBot> kRegistered("Conecta4");

}  // namespace
}  // namespace merivalo::four_in_a_row
