#include "driver/bot.h"
#include "games/common/cards/card_pile.h"
#include "games/common/cards/card_sprite.h"
#include "games/klondike/controller.h"
#include "games/klondike/opponent.h"
#include "games/klondike/table_view.h"

namespace merivalo::klondike {
namespace {

// How far below its top edge a covered card is taken, in dp: the strip of it that can be seen.
constexpr float kGripBelowTop = 5;

// Plays as a patient player does, and deals again from the new game's window when a deal is stuck.
// A match is a deal won.
class SolitaireBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    if (!game_ || !table_ || game_->Won()) return;
    if (game_->WindowOpen()) return AnswerWindow();
    if (!game_->GameState() || !Settled()) return;
    const Play play = player_.Next(game_->Logic());
    switch (play.kind) {
      case Play::Kind::TapStock:
        TapStock();
        break;
      case Play::Kind::Move:
        DragCard(play.card, play.pile);
        break;
      case Play::Kind::NewDeal:
        session.Tap("NewGame");
        asked_for_deal_ = true;
        return;
    }
    player_.Made(play);
  }

  // The game's own windows are answered by Move.
  bool ClearTheWay() override {
    const Object* way = session.WayOut();
    const Object* windows = game_ ? game_->object().Find("Windows") : nullptr;
    if (way && windows && way->IsWithin(*windows) && !game_->Won()) return false;
    return Bot::ClearTheWay();
  }

  // Deals take a while, and some are stuck and dealt again.
  float MatchLimit() override { return 4 * 3600; }
  bool MidMatch() override { return Moves() >= 12 && Settled(); }

  void VisitExtraScreens() override {
    for (const auto& [button, screen, path] : kScreens) {
      if (!session.TapWhenReady(button, 3)) continue;
      if (path && !session.TapWhenReady(path, 3)) continue;
      session.Wait(0.6f);
      Look(screen);
      // Each window leads back to the settings, which the next visit closes.
      while (game_->WindowOpen() && session.TapWhenReady("Close", 3)) session.Wait(0.6f);
    }
  }

 private:
  struct Screen {
    const char* button;
    const char* screen;
    // A further button inside the first window, or none.
    const char* path;
  };
  static constexpr Screen kScreens[] = {
      {"NewGame", "new-game", nullptr}, {"Settings", "settings", nullptr},
      {"Settings", "rules", "Rules"},   {"Settings", "statistics", "Statistics"},
      {"Settings", "exit", "Exit"},
  };

  void AnswerWindow() {
    if (asked_for_deal_ && session.CanTap("NewDeal")) {
      Look("new-game");
      session.Tap("NewDeal");
      asked_for_deal_ = false;
      player_.Reset();
      return;
    }
    if (!asked_for_deal_) session.Tap("Close");
  }

  // No card is on its way or turning.
  bool Settled() const {
    for (int pile = 0; pile < kPileCount; ++pile) {
      if (!table_->PileObject(pile).Get<CardPile>()->Settled()) return false;
    }
    for (int card = 0; card < Public::CARD_NUMS; ++card) {
      const Object& object = table_->CardObject(card);
      if (!object.Active()) continue;
      if (object.draw_order || object.Get<CardSprite>()->Content().scale.x != 1) return false;
    }
    return true;
  }

  void TapStock() {
    const int top = game_->Logic().PackDeck().GetTopCard();
    if (top >= 0) {
      session.Tap(table_->CardObject(top));
    } else {
      const Rect place = table_->PileObject(kStockPile).WorldRect();
      session.Tap(place.At(anchor::kTop) - Vec2{0, place.Width() * 0.75f});
    }
  }

  // Takes the card by the strip that shows, and lets it go where it would lie.
  void DragCard(int card, int pile) {
    const Object& object = table_->CardObject(card);
    const Rect rect = object.WorldRect();
    const Vec2 grip = rect.At(anchor::kTop) - Vec2{0, kGripBelowTop};
    const Vec2 to = table_->NextPlaceOn(pile) + (grip - object.WorldPosition());
    session.Press(grip);
    session.Move(to, 0.15f);
    session.Step();
    if (Moves() >= 12) Look("drag");
    session.Release();
  }

  Ref<GameManagerSolitaire> game_ = GameManagerSolitaire::Instance;
  Ref<TableView> table_ = Scenes::FindComponent<TableView>();
  Player player_;
  bool asked_for_deal_ = false;
};

const BotFor<SolitaireBot> kRegistered("Solitaire");

}  // namespace
}  // namespace merivalo::klondike
