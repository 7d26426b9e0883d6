#include "driver/bot.h"
#include "games/tile_match/board_view.h"
#include "games/tile_match/controller.h"
#include "games/tile_match/piece_view.h"
#include "games/tile_match/scene_manager.h"

namespace merivalo::tile_match {
namespace {

// Long enough for a best time to be believed.
constexpr float kSecondsPerPair = 0.4f;

// Removes the first pair that it can, one tap at a time.
class TileMatchBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Ref<ON_Game> game = ON_GameManager::Instance->game_;
    if (!game || !game->Playing()) return;
    const std::optional<Pair> pair = game->Tiles().CheckFeasiblePair();
    if (!pair) return;
    const bool completes = game->SelectedPiece() == pair->first;
    session.Tap(game->View().Piece(completes ? pair->second : pair->first).object());
    if (completes) session.Wait(kSecondsPerPair);
  }

  bool MidMatch() override { return Moves() >= 15; }
};

const BotFor<TileMatchBot> kRegistered("Onet");

}  // namespace
}  // namespace merivalo::tile_match
