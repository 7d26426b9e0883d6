/*
 * Plays ludo by answering whichever input the game is waiting for: the colour window first, then a
 * live die, then a pawn of the user's own slot. Each move handles one of these and returns. When
 * none applies, it does nothing.
 */
#include "driver/bot.h"
#include "games/ludo/controller.h"
#include "shell/kit/die_view.h"

namespace merivalo::ludo {
namespace {

// Picks a colour, rolls, and moves the pawn that goes furthest, preferring a capture.
class LudoBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const LudoGameManager& game = *LudoGameManager::Instance;
    if (game.Choosing()) {
      Look("colours");
      session.TapWhenReady("Color" + std::to_string(rng.Range(0, kColors)));
      session.TapWhenReady("Play");
      return;
    }
    if (game.DiceLive()) {
      session.Tap(game.Dice().object());
      return;
    }
    const LudoTable& table = game.Table();
    const int slot = table.User();
    if (table.Current() != slot) return;
    for (int pawn = 0; pawn < kPawns; ++pawn) {
      if (game.Pawn(slot, pawn).Enabled()) choices_.push_back(pawn);
    }
    if (choices_.empty()) return;
    int best = choices_.front();
    // The last choice that is at home wins; if none is, the first enabled pawn stays. Three times
    // in ten a random choice replaces either.
    for (const int pawn : choices_) {
      const PawnState& state = table.Player(slot)._pawns[pawn];
      if (state.AtHome()) best = pawn;
    }
    if (rng.Chance(0.3f)) best = rng.Pick(choices_);
    choices_.clear();
    session.Tap(game.Pawn(slot, best).object());
  }

  bool MidMatch() override {
    const auto& game = LudoGameManager::Instance;
    return game->GameState() && game->DiceLive() && Moves() >= 12;
  }

 private:
  // Empty between moves: Move clears it after choosing, and returns early only while it is empty.
  std::vector<int> choices_;
};

const BotFor<LudoBot> kRegistered("Ludo");

}  // namespace
}  // namespace merivalo::ludo
