#include "driver/bot.h"
#include "games/two_four_eight/controller.h"

namespace merivalo::two_four_eight {
namespace {

// Keeps its tiles in the bottom left corner, by swipes and keys alike.
class TwoFourEightBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    struct Way {
      int x, y;
      Key key;
    };
    constexpr Way kByPreference[] = {
        {0, 1, Key::Down}, {-1, 0, Key::Left}, {1, 0, Key::Right}, {0, -1, Key::Up}};
    if (!game_ || !game_->TakesInput()) return;
    for (const Way& way : kByPreference) {
      if (Slide(game_->Tiles(), way.x, way.y).glides.empty()) continue;
      if (rng.Chance(0.5f)) return session.Key(way.key);
      return session.Drag({}, Vec2{way.x, -way.y} * 40, 0.05f);
    }
  }

  bool MidMatch() override { return Moves() >= 70; }

 private:
  Ref<Ctrl_2048> game_ = Scenes::FindComponent<Ctrl_2048>();
};

const BotFor<TwoFourEightBot> kRegistered("2048");

}  // namespace
}  // namespace merivalo::two_four_eight
