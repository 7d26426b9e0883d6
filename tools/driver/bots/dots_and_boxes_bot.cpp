#include "driver/bot.h"
#include "games/dots_and_boxes/controller.h"
#include "games/dots_and_boxes/opponent.h"

namespace merivalo::dots_and_boxes {
namespace {

// Plays as the computer at its second level would, with a mistake now and then, so that all three
// results come up. It drags from one of the line's dots to its middle, as a player would.
class DotsAndBoxesBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Ctrl_Matriz& game = *Ctrl_Matriz::Instance;
    if (!game.AwaitsLine()) return;
    const Board& board = game.State();
    const int line = ChooseLine(board, Consider(board, 2), kMistakes, rng);
    if (line < 0) return;
    const BoardView& view = game.View();
    const Vec2 dot = view.object().ToWorld()(view.DotCenter(board.DotsOf(line)[0]));
    session.Drag(dot, view.WorldLineCenter(board, line));
  }

  bool MidMatch() override { return Moves() >= 12 && Ctrl_Matriz::Instance->AwaitsLine(); }

 private:
  static constexpr float kMistakes = 0.35f;
};

const BotFor<DotsAndBoxesBot> kRegistered("DotsAndBoxes");

}  // namespace
}  // namespace merivalo::dots_and_boxes
