#include "driver/bot.h"
#include "games/sos/board_view.h"
#include "games/sos/controller.h"

namespace merivalo::sos {
namespace {

// Plays as a fair computer player of level 6 would in its place, choosing the letter first and then
// tapping the square, and takes an undo now and then.
class SosBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Ctrl_Game& game = *Ctrl_Game::Instance;
    if (!game.MayWrite()) return;
    if (game.UndoOffered() && rng.Chance(0.05f)) {
      session.Tap("Undo");
      return;
    }
    const auto move = Ctrl_IASos(6).Choose(game.Tablero(), rng);
    if (!move) return;
    if (game.LetraActual() != move->letter) {
      session.Tap(move->letter == Letter::S ? "LetterS" : "LetterO");
    }
    session.Tap(game.View().At(move->cell).object().WorldPosition());
  }

  std::optional<Outcome> Result() override {
    const auto& game = Ctrl_Game::Instance;
    if (game && game->Over() && game->Points(1) == game->Points(2)) return Outcome::Draw;
    return Bot::Result();
  }

  bool MidMatch() override {
    const Ctrl_Game& game = *Ctrl_Game::Instance;
    return game.MayWrite() && EmptyCells(game.Tablero()).size() <= 34;
  }
};

const BotFor<SosBot> kRegistered("SosGame");

}  // namespace
}  // namespace merivalo::sos
