/*
 * Plays a round by handling whichever window is open before touching the hand. Continue and Draw
 * each return true when their tap has used up the move, and only when both decline does Lay place
 * a tile. The separate tour of the options screens opens and closes its windows itself, with waits
 * between the steps.
 */
#include "driver/bot.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/controller.h"
#include "games/dominoes/hand.h"
#include "games/dominoes/windows.h"
#include "shell/frame/ads.h"
#include "shell/kit/slab_button.h"

namespace merivalo::dominoes {
namespace {

// Lays its heaviest tile that fits, by a tap, or by a drag to the end it wants when the tile fits
// both; draws at random, and now and then takes the reshuffle.
class DominoesBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const DO_Game* game = DO_Game::Instance.Get();
    if (!game || !game->GameState()) return;
    if (Continue(*game) || Draw(*game)) return;
    if (game->MayPress()) Lay(*game);
  }

  bool MidMatch() override {
    const DO_Game* game = DO_Game::Instance.Get();
    return game && game->Line().PieceAmount() >= 6;
  }

  // The options window, its how-to-play pages and its sets of tiles.
  void VisitExtraScreens() override {
    if (!session.Tap("Options")) return;
    session.Wait(0.6f);
    Look("options");
    for (const char* panel : {"HowToPlay", "Themes"}) {
      // A panel that cannot be tapped is skipped, so that the Close below does not shut the
      // options window early.
      if (!session.Tap(panel)) continue;
      session.Wait(0.4f);
      Look(panel == std::string_view("Themes") ? "themes" : "how-to-play");
      session.Tap("Close");
      session.Wait(0.4f);
    }
    session.Tap("Close");
    session.Wait(0.6f);
  }

 private:
  bool Continue(const DO_Game& game) {
    const Object& window = game.EndRoundWindow().object();
    // An active window whose group is not yet interactable is left alone until a later call.
    if (!window.Active() || !game.EndRoundWindow().Group().interactable) return false;
    Look("round-end");
    const Object* button = window.Find("Window/Continue");
    return button && session.Tap(*button);
  }

  bool Draw(const DO_Game& game) {
    const DO_RemainingPiecesWindow& window = game.BoneyardWindow();
    if (!window.object().Active() || !window.Group().interactable) return false;
    Look("boneyard");
    // The order matters: chance is rolled only when a rewarded ad is ready, and a failed tap falls
    // through to an ordinary draw.
    if (ads::RewardedReady() && rng.Chance(0.15f) && session.Tap(window.AdButton().object())) {
      return true;
    }
    std::vector<const DO_RemainingPiece*> undrawn;
    for (const DO_RemainingPiece* entry : game.RemainingPieces()) {
      if (!entry->AlreadyUsed()) undrawn.push_back(entry);
    }
    // With no undrawn tile left this returns false, and Move goes on to Lay.
    return !undrawn.empty() && session.Tap(rng.Pick(undrawn)->object());
  }

  void Lay(const DO_Game& game) {
    const PieceStructure& line = game.Line();
    const DO_MyPiece* best = nullptr;
    for (const DO_MyPiece* piece : game.Hand()) {
      if (!line.Fits(piece->Values())) continue;
      // Only a strictly heavier tile replaces the best, so the first of equals is kept: of 6-3,
      // 5-4 and 6-1, the 6-3 is laid.
      if (!best || PipsOf(piece->Values()) > PipsOf(best->Values())) best = piece;
    }
    if (!best) return;
    const Vec2 from = best->object().WorldPosition();
    // A tap is enough when there is no choice of end: the tile fits just one, or the line has only
    // its first tile.
    if (line.WherePlace(best->Values()) != DO_Branch::BOTH || line.OnlyFirst()) {
      session.Tap(best->object());
      session.Step(2);
      return;
    }
    const Vec2 end = game.EndView(rng.Range(0, 2)).WorldPosition();
    session.Press(from);
    session.Move(end, 0.3f);
    session.Step(3);
    // Called before the release, while the tile is still held.
    Look("drag");
    session.Release();
    session.Step(2);
  }
};

const BotFor<DominoesBot> kRegistered("Dominoes");

}  // namespace
}  // namespace merivalo::dominoes
