#include "driver/bot.h"
#include "games/two_four_eight/controller.h"

namespace merivalo::two_four_eight {
namespace {

// Keeps its tiles in the bottom left corner, by swipes and keys alike.
class TwoFourEightBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    using namespace step;
    if (!game_ || !game_->TakesInput()) return;
    for (const Cell way : {kDown, kLeft, kRight, kUp}) {
      if (Slide(game_->Tiles(), way.column, way.row).glides.empty()) continue;
      return rng.Chance(0.5f) ? session.ArrowKey(way) : session.Swipe(way);
    }
  }

  bool MidMatch() override { return Moves() >= 70; }

 private:
  Ref<Ctrl_2048> game_ = Scenes::FindComponent<Ctrl_2048>();
};

const BotFor<TwoFourEightBot> kRegistered("2048");

}  // namespace
}  // namespace merivalo::two_four_eight
