/*
 * Picks a level when asked, then plays random legal moves, each spread over two calls of Move. The
 * chosen move is kept between the calls, and the game's own selection tells which of the two taps
 * is due.
 */
#include "driver/bot.h"
#include "games/checkers/board_view.h"
#include "games/checkers/controller.h"

namespace merivalo::checkers {
namespace {

constexpr const char* kLevels[] = {"Easy", "Medium", "Hard"};

// Chooses a level at random, then any legal move: a tap on the piece, and one on its target.
class CheckersBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Ctrl_GameDamas& game = *Ctrl_GameDamas::Instance;
    if (game.ChoosingLevel()) {
      Look("levels");
      session.TapWhenReady(rng.Pick(kLevels));
      return;
    }
    if (!game.AwaitsHuman()) return;
    const MatchState& state = game.State();
    const std::vector<checkers::Move> moves = state.LegalMoves();
    if (moves.empty()) return;
    // A kept move is used only while it is still legal in the current position; otherwise a new
    // one is picked.
    if (!chosen_ || std::ranges::find(moves, *chosen_) == moves.end()) chosen_ = rng.Pick(moves);
    const bool selected = game.Selected() == chosen_->from;
    session.Tap(game.View().WorldCenterOf(selected ? chosen_->to : chosen_->from));
    // Forgotten once its target is tapped, so the next turn starts with a new choice.
    if (selected) chosen_.reset();
  }

  bool MidMatch() override {
    const Ctrl_GameDamas& game = *Ctrl_GameDamas::Instance;
    return game.Turns() >= 5 && game.AwaitsHuman() && !game.Selected();
  }

 private:
  std::optional<checkers::Move> chosen_;
};

const BotFor<CheckersBot> kRegistered("Damas");

}  // namespace
}  // namespace merivalo::checkers
