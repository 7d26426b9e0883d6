/*
 * Plays the human side by drags alone, and only while it is the human's turn and all pieces rest.
 * In the positioning state a move drags the striker to a random spot on the baseline; in a later
 * call it picks a target and shoots.
 */
#include "driver/bot.h"
#include "games/carrom/controller.h"

namespace merivalo::carrom {
namespace {

// Places the striker at random and shoots as the computer does, straight at one of its tokens.
class CarromBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Carrom_Gamemanager& game = *Carrom_Gamemanager::Instance;
    if (!game.HumanToPlay() || !game.AllStopped()) return;
    const Vec2 striker = game.Striker().object().position;
    if (game.CurrentTurnState() == Carrom_Gamemanager::TurnState::positioningToken) {
      const Vec2 to = OnBaseline(rng.Range(-kBaselineHalf, kBaselineHalf), true);
      session.Drag(game.WorldOf(striker), game.WorldOf(to), 0.2f);
      return;
    }
    std::vector<const RegularToken*> targets = game.Tokens(TokenColor::Orange);
    for (const RegularToken* queen : game.Tokens(TokenColor::Queen)) {
      // The queen joins the candidates in about three of ten shots; blue tokens are aimed at only
      // when that leaves the list empty.
      if (rng.Chance(0.3f)) targets.push_back(queen);
    }
    if (targets.empty()) targets = game.Tokens(TokenColor::Blue);
    if (targets.empty()) return;
    const Vec2 target = rng.Pick(targets)->object().position;
    // The drag pulls back from the target: with the striker at (0, 0) and the target at (0, 100),
    // the finger ends 40 to 110 units away on the negative side.
    const Vec2 away = (striker - target).Normalized() * rng.Range(40.f, 110.f);
    session.Drag(game.WorldOf(striker), game.WorldOf(striker + away), 0.3f);
  }

  bool MidMatch() override {
    const auto& game = Carrom_Gamemanager::Instance;
    return game->HumanToPlay() && Moves() >= 6;
  }
};

const BotFor<CarromBot> kRegistered("Carrom");

}  // namespace
}  // namespace merivalo::carrom
