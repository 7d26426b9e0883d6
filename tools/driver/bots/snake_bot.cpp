#include <map>
#include <queue>

#include "driver/bot.h"
#include "games/snake/controller.h"
#include "games/snake/rewarded_panel.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo::snake {
namespace {

constexpr Cell kWays[] = {step::kLeft, step::kRight, step::kUp, step::kDown};

// Heads for the nearest item, by swipes and keys alike, until it has eaten its fill; then it lets
// the snake run into whatever lies ahead.
class SnakeBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    if (!game_ || !game_->Playing() || (!InCrownRush() && game_->Points() >= fill_)) return;
    const Ctrl_SnakeCasillaController& snake = *game_->Snake();
    // Once for each cell, and early enough for a swipe to arrive.
    if (std::exchange(planned_at_, snake.Head()) == snake.Head()) return;
    const Cell way = std::ranges::max(kWays, {}, [&](Cell step) { return Worth(snake, step); });
    if (way == snake.Direction()) return;
    rng.Chance(0.7f) ? session.ArrowKey(way) : session.Swipe(way);
  }

  // It takes the first offer to keep playing.
  bool ClearTheWay() override {
    const bool offered = game_ && !game_->Playing() && SnakeRewardedPanel::Instance->IsShown();
    if (!offered || continued_ || session.SceneCovered()) return Bot::ClearTheWay();
    if (!session.CanTap("KeepPlaying")) return false;
    Look("keep-playing");
    continued_ = true;
    fill_ = game_->Points() + 2;
    return session.Tap("KeepPlaying") && (game_->Playing() || session.WatchAd());
  }

  bool MidMatch() override { return game_->Playing() && game_->Snake()->Size() >= 9; }
  bool RealTime() override { return true; }

 private:
  // Room to move comes first, then a short way to an item, then going straight on.
  std::tuple<int, int, bool> Worth(const Ctrl_SnakeCasillaController& snake, Cell step) const {
    if (step == -snake.Direction()) return {-1, 0, false};
    // By the number of the cell.
    std::map<int, int> distances;
    std::queue<Cell> open;
    const auto reach = [&](Cell cell, int distance) {
      if (!kBoard.Contains(cell) || snake.EstaCasillaOcupada(cell)) return;
      if (distances.try_emplace(kBoard.IndexOf(cell), distance).second) open.push(cell);
    };
    for (reach(snake.Head() + step, 1); !open.empty(); open.pop()) {
      const Cell cell = open.front();
      for (const Cell way : kWays) reach(cell + way, distances[kBoard.IndexOf(cell)] + 1);
    }

    int nearest = kBoard.Count();
    for (const Ctrl_ManzanaSnake* item : game_->Items()) {
      const auto found = distances.find(kBoard.IndexOf(item->pos));
      if (found != distances.end()) nearest = std::min(nearest, found->second);
    }
    const int room = std::min(static_cast<int>(distances.size()), 2 * snake.Size());
    return {room, -nearest, step == snake.Direction()};
  }

  Ref<Ctrl_GameSnake> game_ = Scenes::FindComponent<Ctrl_GameSnake>();
  int fill_ = rng.Range(12, 36);
  Cell planned_at_{-1, -1};
  bool continued_ = false;
};

const BotFor<SnakeBot> kRegistered("Snake");

}  // namespace
}  // namespace merivalo::snake
