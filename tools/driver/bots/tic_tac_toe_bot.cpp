#include "driver/bot.h"
#include "games/tic_tac_toe/board_view.h"
#include "games/tic_tac_toe/controller.h"

namespace merivalo::tic_tac_toe {
namespace {

// Takes a win when it sees one and otherwise plays anywhere, so that all three results come up.
class TicTacToeBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const TTT_GameManager& game = *TTT_GameManager::Instance;
    if (!game.GameState() || game.GetActivePlayer() != Mark::Human) return;
    const Board board = game.View().Marks();
    const int cell = CompletingCell(board, Mark::Human).value_or(rng.Pick(EmptyCells(board)));
    session.Tap(game.View().At(cell).object());
  }

  bool MidMatch() override {
    return EmptyCells(TTT_GameManager::Instance->View().Marks()).size() <= 5;
  }
};

const BotFor<TicTacToeBot> kRegistered("TicTacToe");

}  // namespace
}  // namespace merivalo::tic_tac_toe
