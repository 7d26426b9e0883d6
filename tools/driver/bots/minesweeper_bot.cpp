/*
 * Plays minesweeper by reading the field's real contents, so its digs are certain except for a
 * rare guess. Each move makes one choice: a difficulty, a change of tool, or a square to tap. The
 * tool must match the intent before a square is tapped.
 */
#include "driver/bot.h"
#include "games/minesweeper/board_view.h"
#include "games/minesweeper/controller.h"

namespace merivalo::minesweeper {
namespace {

// Chooses a difficulty, digs where it knows there is no mine and flags a mine now and then; with a
// small chance on each dig it guesses, so that it sometimes loses.
class MinesweeperBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Ctr_GameBuscaminas& game = *Ctr_GameBuscaminas::Instance;
    if (game.ChoosingDifficulty()) {
      Look("difficulty");
      session.TapWhenReady("Level" + std::to_string(rng.Range(0, 3)));
      return;
    }
    if (!game.Playing()) return;
    const Minefield& field = game.Field();
    std::vector<Cell> safe, mines;
    for (const Cell cell : kBoard.Cells()) {
      const Square& square = field.At(cell);
      if (square.abierto) continue;
      (square.tieneMina ? mines : safe).push_back(cell);
      // A mine that already has its flag is taken out again, so flagging picks only unmarked ones.
      if (square.tieneMina && square.marcadoMina) mines.pop_back();
    }
    const bool flag = !mines.empty() && rng.Chance(0.15f);
    // Changing tool uses up the move, and the next one draws the flag chance again.
    if (flag != game.FlagMode()) {
      session.Tap(flag ? "Flag" : "Shovel");
      return;
    }
    // The one in a hundred guess is drawn only when not flagging, and its squares include
    // unflagged mines.
    const std::vector<Cell>& choices =
        flag || rng.Chance(0.01f) ? (flag ? mines : AllClosed(field)) : safe;
    if (choices.empty()) return;
    session.Tap(game.View().WorldCenterOf(rng.Pick(choices)));
  }

  bool MidMatch() override {
    const auto& game = Ctr_GameBuscaminas::Instance;
    // Flags and opened squares count together: 5 flags and 36 opened squares make 41, which is
    // enough.
    return game->Playing() && game->Field().Flags() + Opened(game->Field()) > 40;
  }

 private:
  static std::vector<Cell> AllClosed(const Minefield& field) {
    std::vector<Cell> closed;
    for (const Cell cell : kBoard.Cells()) {
      if (!field.At(cell).abierto && !field.At(cell).marcadoMina) closed.push_back(cell);
    }
    return closed;
  }
  static int Opened(const Minefield& field) {
    int opened = 0;
    for (const Cell cell : kBoard.Cells()) opened += field.At(cell).abierto;
    return opened;
  }
};

const BotFor<MinesweeperBot> kRegistered("Buscaminas");

}  // namespace
}  // namespace merivalo::minesweeper
