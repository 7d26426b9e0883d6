/*
 * Plays Escoba through the app's own screen, with a bot or the test's own taps on the human's
 * side. Outcomes are forced by rewriting cards in place: with twos everywhere nobody can take, and
 * a test then sets just the cards it needs for a good or a bad selection. Rewritten cards may
 * repeat, so only a test that leaves them alone can compare the cards taken with a full deck.
 */
#include <gmock/gmock.h>

#include "driver/bot.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "games/spanish_cards/escoba/controller.h"
#include "games/spanish_cards/notation.h"
#include "support/app_test.h"

namespace merivalo::spanish_cards::escoba {
namespace {

class EscobaMatch : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame("Escoba")); }

  static Escoba& Game() { return *Escoba::Instance; }
  static const auto& OwnCards() { return Game().HandOf(kHuman).lCartas; }
  // The check for an empty hand must come first, as front() needs a card.
  static bool MayPlay() { return !OwnCards().empty() && Game().TakesTap(*OwnCards().front()); }

  // Waits for the human's turn, turns the first cards into these, selects them and plays.
  void Play(const char* own, const char* selected) {
    ASSERT_TRUE(session->WaitUntil(MayPlay));
    session->Wait(0.5f);
    const Cards table = CardsFrom(selected);
    ASSERT_GE(Game().TableCards().size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
      Game().TableCards()[i]->SetCarta(table[i], true);
      ASSERT_TRUE(session->Tap(Game().TableCards()[i]->object()));
    }
    OwnCards().front()->SetCarta(CardFrom(own), true);
    ASSERT_TRUE(session->Tap(OwnCards().front()->object()));
  }

  // No number of twos makes fifteen.
  static void TurnAllToTwos() {
    // Reaches only the cards now in the hands and on the table, so it must run again as more are
    // dealt. Passing ver back keeps hidden cards hidden.
    for (const auto* cards :
         {&Game().TableCards(), &OwnCards(), &Game().HandOf(kComputer).lCartas}) {
      for (Ctrl_CartaEscoba* card : *cards) card->SetCarta(CardFrom("2c"), card->ver);
    }
  }
  void WaitForOwnTurnWithoutTakes() {
    ASSERT_TRUE(session->WaitUntil([] {
      // Repeated at every poll, since cards are still being dealt and the computer may move first.
      TurnAllToTwos();
      return MayPlay();
    }));
  }

  void PlayToTheEnd(const std::function<void()>& each_frame = [] {}) {
    const auto bot = MakeBot("Escoba", *session);
    ASSERT_TRUE(session->WaitUntil(
        [&] {
          // Runs before the bot, so that the bot chooses among the changed cards.
          each_frame();
          bot->Move();
          return EndPopUp() != nullptr;
        },
        600));
  }
};

TEST_F(EscobaMatch, ThePauseHoldsTheDeal) {
  ASSERT_TRUE(session->WaitUntil([] { return !OwnCards().empty(); }, 5));
  ASSERT_TRUE(session->Tap("Pause"));
  const std::size_t dealt = OwnCards().size();
  const std::size_t on_table = Game().TableCards().size();
  // A full deal is three cards in the hand and four on the table; fewer than seven shows that the
  // pause fell inside it.
  ASSERT_LT(dealt + on_table, 3u + 4u);
  session->Wait(5);
  EXPECT_EQ(OwnCards().size(), dealt);
  EXPECT_EQ(Game().TableCards().size(), on_table);
  ASSERT_TRUE(session->Tap("Resume"));
  EXPECT_TRUE(session->WaitUntil([] { return Game().TableCards().size() == 4; }, 5));
}

// Paused at each step from the human's card to the computer's answer: the card landing, the
// hand-over, the computer's look, its thinking and its choice. None of it goes on in the pause.
TEST_F(EscobaMatch, ThePauseHoldsEachStepOfATurn) {
  for (const float after_play : {0.05f, 0.6f, 1.3f, 1.9f}) {
    ASSERT_TRUE(StartGame("Escoba"));
    // A failed ASSERT in a helper leaves only that helper; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(WaitForOwnTurnWithoutTakes());
    ASSERT_TRUE(session->Tap(OwnCards().front()->object()));
    session->Wait(after_play);
    const auto state = [] {
      return std::tuple{Game().iTurno(), Game().TableCards().size(),
                        std::ranges::count_if(Game().TableCards(), &Ctrl_CartaEscoba::Seleccionado),
                        Game().HandOf(kComputer).lCartas.size()};
    };
    const auto before = state();
    ASSERT_TRUE(session->Tap("Pause"));
    session->Wait(5);
    EXPECT_EQ(state(), before) << after_play;
    ASSERT_TRUE(session->Tap("Resume"));
    EXPECT_TRUE(session->WaitUntil(MayPlay, 8)) << after_play;
  }
}

TEST_F(EscobaMatch, EveryCardEndsWithExactlyOnePlayerAndTheShellGetsTheScore) {
  int best = 0;
  for (int match = 0; match < 4; ++match) {
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    Cards taken = Game().TakenBy(kHuman);
    for (const Carta carta : Game().TakenBy(kComputer)) taken.push_back(carta);
    // Cards left on the table at the end must have gone to a player too, so both piles together
    // make the whole deck.
    EXPECT_THAT(taken, testing::UnorderedElementsAreArray(Baraja().lCartasRestantes));

    const int score = Game().Score(kHuman);
    best = std::max(best, score);
    EXPECT_EQ(Prefs().GetInt("Record_Escoba"), best);
    // A tie is not a win for the human.
    EXPECT_EQ(EndPopUp()->Type() == EndGamePopUpType::win, score > Game().Score(kComputer));
    EXPECT_EQ(Scenes::FindComponent<Ctrl_ContetoEscoba>()->lTxtTotal[kHuman]->Text(),
              std::to_string(score));
    EXPECT_FALSE(session->CanTap("NextHand"));
    ASSERT_TRUE(StartGame("Escoba"));
  }
}

TEST_F(EscobaMatch, AWrongSelectionCostsTheCard) {
  WaitForOwnTurnWithoutTakes();
  const size_t on_table = Game().TableCards().size();
  // 5 and 7 make 12, so the selection is wrong. The card has not joined the table after 1.4
  // seconds, and a second tap in that time must not play another.
  Play("5e", "7b");
  session->Wait(1.4f);
  session->Tap(OwnCards().back()->object());
  EXPECT_EQ(Game().TableCards().size(), on_table);
  session->Wait(0.4f);
  EXPECT_EQ(Game().TableCards().back()->carta, CardFrom("5e"));
  EXPECT_FALSE(Game().TableCards().front()->Seleccionado());
  EXPECT_EQ(OwnCards().size(), 2);
  EXPECT_TRUE(Game().TakenBy(kHuman).empty());
}

TEST_F(EscobaMatch, APlayedCardHidesNoCardOfTheTable) {
  WaitForOwnTurnWithoutTakes();
  const Ctrl_CartaEscoba* played = OwnCards().front();
  // 5, 7 and 3 make 15, so this is a valid take.
  Play("5e", "7b 3c");
  session->Wait(0.6f);
  ASSERT_TRUE(played->centro);
  const Rect shown = played->Content().WorldRect();
  for (const Ctrl_CartaEscoba* card : Game().TableCards()) {
    EXPECT_FALSE(shown.Overlaps(card->object().WorldRect()));
  }
}

TEST_F(EscobaMatch, ClearingTheTableIsAnEscoba) {
  WaitForOwnTurnWithoutTakes();
  // A 10 counts 8, so the table must make 7: 1+1+2+3 with four cards, or 1+1+1+2+2 with five, when
  // the computer has already laid one.
  Play("10e", Game().TableCards().size() == 4 ? "1o 1c 2b 3b" : "1o 1c 1b 2b 2o");
  ASSERT_TRUE(session->WaitUntil([] { return Scenes::Find("EscobaBanner") != nullptr; }, 3));
  EXPECT_TRUE(Game().TableCards().empty());
  EXPECT_TRUE(Holds(Game().TakenBy(kHuman), CardFrom("10e")));
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(TurnAllToTwos));
  EXPECT_EQ(Scenes::FindComponent<Ctrl_ContetoEscoba>()->lTxtEscobas[kHuman]->Text(), "1");
  // Among twos nobody takes again, and the cards left at the end go to the last player who took,
  // so the human has all 40.
  EXPECT_EQ(Game().TakenBy(kHuman).size(), 40);
}

TEST_F(EscobaMatch, WhenNobodyTakesTheCardsStayOnTheTableAndNobodyScores) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(TurnAllToTwos));
  ASSERT_EQ(Game().TableCards().size(), 40);
  // A negative inset widens the table by one unit on each side, which allows for rounding at the
  // edges.
  const Rect table = Scenes::Find("TableCards")->WorldRect().Inset(-1);
  for (const Ctrl_CartaEscoba* card : Game().TableCards()) {
    const Rect rect = card->object().WorldRect();
    EXPECT_TRUE(table.Contains(rect.min) && table.Contains(rect.max));
  }
  EXPECT_EQ(Game().Score(kHuman), 0);
  EXPECT_EQ(Game().Score(kComputer), 0);
  EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::lose);
}

TEST_F(EscobaMatch, FurtherHandsAlternateTheStarterAndEndAtTwentyOne) {
  ASSERT_TRUE(session->WaitUntil([] { return Game().iTurno() != kNobody; }));
  const int starter = Game().iTurno();
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  // PlayToTheEnd stops at any end pop-up, so the old one must be gone before the next hand is
  // played.
  EndPopUp()->object().DestroyAtOnce();
  Game().ClickSiguientePartida();
  EXPECT_EQ(Game().iTurno(), Other(starter));
  EXPECT_EQ(Scenes::Find("Count"), nullptr);

  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  // 40 is past 21, so the next click must end the match instead of dealing, and the stock stays
  // empty.
  Scenes::FindComponent<Ctrl_Puntos>()->SetPuntos(40);
  Game().ClickSiguientePartida();
  EXPECT_NE(Scenes::Find("Victory"), nullptr);
  EXPECT_TRUE(Game().Stock().empty());
}

}  // namespace
}  // namespace merivalo::spanish_cards::escoba
