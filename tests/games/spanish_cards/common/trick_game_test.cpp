/*
 * Plays matches of Brisca and Tute through the app's own screen and checks them against an account
 * that the test keeps itself. Each test runs once per game, as the parameter names the game to
 * start, its bot and its record. PlayUntil drives the human's side until a wanted state comes up;
 * the test then taps, pauses or waits, and looks at the trick, the stock, the hands and the
 * scores.
 */
#include "games/spanish_cards/common/trick_game.h"

#include <gmock/gmock.h>

#include "driver/bot.h"
#include "engine/prefs/prefs.h"
#include "games/spanish_cards/common/trick_rules.h"
#include "games/spanish_cards/notation.h"
#include "games/spanish_cards/tute/controller.h"
#include "support/app_test.h"

namespace merivalo::spanish_cards {
namespace {

using namespace UtilidadesBrisca;

class TrickMatch : public AppTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame(GetParam())); }

  static TrickGame& Game() { return *Scenes::Root().Get<TrickGame>(); }
  static const auto& OwnCards() { return Game().HandOf(kHuman).lCartas; }

  // The bot plays, and starts new matches, until `done`.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& done) {
    const auto bot = MakeBot(GetParam(), *session);
    return session->WaitUntil(
        [&] {
          // Asked before anything else, so that a finished match is seen before the next one
          // replaces it, and the bot does not move on from the state that was waited for.
          if (done()) return true;
          if (EndPopUp() && !StartGame(GetParam())) return false;
          bot->Move();
          return false;
        },
        3600);
  }
};

TEST_P(TrickMatch, EveryCardIsPlayedOnceByTheRulesAndThePointsMake120) {
  int best = 0;
  for (int match = 0; match < 4; ++match) {
    Cards played;
    std::array<int, 2> points{};
    ASSERT_TRUE(PlayUntil([&] {
      const Cards trick = Game().Trick();
      // A finished trick lies on the table for several polls; finding its first card in played
      // shows that it is already counted.
      if (trick.size() == 2 && !Holds(played, trick[0])) {
        const int second = Game().iTurno();
        TrickTurn turn = Game().TurnOf(second);
        // The turn still belongs to the second player, whose hand has lost the card just played.
        // It goes back in, so that the legal cards are worked out for the hand as it was.
        turn.hand.push_back(trick[1]);
        if (GetParam() == "Tute") {
          EXPECT_TRUE(Holds(TuteCartasPuedoTirar(trick[0], turn.hand, turn.trump), trick[1]));
        }
        points[IBazaGanadora(trick, turn.trump) == 1 ? second : Other(second)] +=
            ObtValorCarta(trick[0]) + ObtValorCarta(trick[1]);
        played.insert(played.end(), trick.begin(), trick.end());
      }
      return EndPopUp() != nullptr;
    }));
    EXPECT_THAT(played, testing::UnorderedElementsAreArray(Baraja().lCartasRestantes));
    if (GetParam() == "Tute") EXPECT_EQ(tute::Tute::Instance->Opponent().lCartasTiradas, played);
    EXPECT_EQ(Game().Score(kHuman), points[kHuman]);
    EXPECT_EQ(Game().Score(kComputer), 120 - points[kHuman]);
    // The human needs more than 60 of the 120 points: 60 each counts as a loss.
    EXPECT_EQ(EndPopUp()->Type(),
              points[kHuman] > 60 ? EndGamePopUpType::win : EndGamePopUpType::lose);
    best = std::max(best, points[kHuman]);
    EXPECT_EQ(Prefs().GetInt("Record_" + GetParam()), best);
    ASSERT_TRUE(StartGame(GetParam()));
  }
}

TEST_P(TrickMatch, TheLoserOfTheTrickDrawsTheFaceUpTrump) {
  // The last two cards of the stock are the top one and the face-up trump at the back, so the
  // winner draws first and the loser is left with the trump.
  ASSERT_TRUE(PlayUntil([] { return Game().Stock().size() == 2 && Game().Trick().size() == 2; }));
  const Carta face_up = Game().Stock().back();
  ASSERT_TRUE(session->WaitUntil([] { return Game().Stock().empty(); }));
  EXPECT_NE(Game().HandOf(Other(Game().iTurno())).ObtCartaCtrl(face_up), nullptr);
  EXPECT_EQ(Scenes::Find("Deck"), nullptr);
}

TEST_P(TrickMatch, NoCardIsPlayedDuringTheDeal) {
  // Of several deals, some are the human's to lead.
  for (int deal = 0; deal < 4; ++deal) {
    ASSERT_TRUE(session->WaitUntil([] { return !OwnCards().empty(); }));
    // Clears the shade, so that it cannot be what keeps the card in the hand.
    OwnCards().front()->SetShaded(false);
    ASSERT_TRUE(session->Tap(OwnCards().front()->object()));
    EXPECT_FALSE(OwnCards().front()->centro);
    ASSERT_TRUE(StartGame(GetParam()));
  }
}

TEST_P(TrickMatch, TheSwapExchangesTheTwoCards) {
  ASSERT_TRUE(PlayUntil([&] { return session->CanTap("Swap"); }));
  const Carta face_up = Game().Stock().back();
  // Taken before the swap, because the swap must change the card of this same view and not replace
  // the view.
  const PlayingCard& view = *Game().HandOf(kHuman).ObtCartaCtrl(SwapCardFor(face_up));
  ASSERT_TRUE(session->Tap("Swap"));
  EXPECT_EQ(view.carta, face_up);
  EXPECT_EQ(view.Picture(), face_up.ObtSpriteCarta());
  EXPECT_EQ(Game().Stock().back(), SwapCardFor(face_up));
}

TEST_P(TrickMatch, WhileACardFliesNeitherAnotherNorASwapIsTaken) {
  ASSERT_TRUE(PlayUntil([&] { return session->CanTap("Swap"); }));
  session->Wait(0.5f);
  const Cards stock = Game().Stock();
  PlayingCard* first = Game().HandOf(kHuman).ObtCartaCtrl(SwapCardFor(stock.back()));
  PlayingCard* second = first == OwnCards().front() ? OwnCards().back() : OwnCards().front();
  ASSERT_TRUE(session->Tap(first->object()));
  // Called directly, as the swap must be refused by the game itself while the first card is in the
  // air.
  Game().CambiarCartaCentro(kHuman);
  ASSERT_TRUE(session->Tap(second->object()));
  ASSERT_TRUE(Game().Trick().empty());
  session->Wait(0.5f);
  EXPECT_EQ(Game().Trick(), Cards{SwapCardFor(stock.back())});
  EXPECT_EQ(Game().Stock(), stock);
}

TEST_P(TrickMatch, ThePauseHoldsTheComputer) {
  ASSERT_TRUE(PlayUntil([] {
    // The human has led and that card has left the hand, so the computer owes the answer.
    return Game().iTurno() == kComputer && Game().Trick().size() == 1 &&
           OwnCards().size() < Game().HandOf(kComputer).lCartas.size();
  }));
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(5);
  EXPECT_EQ(Game().Trick().size(), 1);
  ASSERT_TRUE(session->Tap("Resume"));
  EXPECT_TRUE(session->WaitUntil([] { return Game().Trick().size() == 2; }, 3));
}

// Paused as the trick is swept off: its points and the next turn wait for the resume.
TEST_P(TrickMatch, ThePauseHoldsTheSweep) {
  ASSERT_TRUE(PlayUntil([] { return Game().Trick().size() == 2; }));
  // Long enough for the sweep to begin, but too short for the trick to be cleared.
  session->Wait(1.1f);
  const std::array<int, 2> scores{Game().Score(kHuman), Game().Score(kComputer)};
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(5);
  EXPECT_EQ(Game().Trick().size(), 2);
  EXPECT_EQ((std::array{Game().Score(kHuman), Game().Score(kComputer)}), scores);
  ASSERT_TRUE(session->Tap("Resume"));
  EXPECT_TRUE(session->WaitUntil([] { return Game().Trick().empty(); }, 3));
}

TEST_P(TrickMatch, ThePauseHoldsTheDeal) {
  const std::size_t full = GetParam() == "Tute" ? 8 : 3;
  ASSERT_TRUE(session->WaitUntil([] { return !OwnCards().empty(); }, 5));
  ASSERT_TRUE(session->Tap("Pause"));
  const std::size_t dealt = OwnCards().size();
  // If the deal were already complete, the checks below would prove nothing.
  ASSERT_LT(dealt, full);
  session->Wait(5);
  EXPECT_EQ(OwnCards().size(), dealt);
  ASSERT_TRUE(session->Tap("Resume"));
  EXPECT_TRUE(session->WaitUntil([&] { return OwnCards().size() == full; }, 5));
}

INSTANTIATE_TEST_SUITE_P(Games, TrickMatch, testing::Values("Brisca", "Tute"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace merivalo::spanish_cards
