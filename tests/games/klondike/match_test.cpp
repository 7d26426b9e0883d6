#include "driver/match.h"
#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "games/common/cards/card_pile.h"
#include "games/common/cards/card_sprite.h"
#include "games/klondike/card_backs.h"
#include "games/klondike/controller.h"
#include "games/klondike/hints.h"
#include "games/klondike/statistic_record.h"
#include "games/klondike/table_view.h"
#include "support/app_test.h"
#include "support/challenge_test.h"

namespace merivalo::klondike {
namespace {

constexpr char kRecordKey[] = "Record_Solitaire";

class SolitaireMatch : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame("Solitaire")); }

  static const GameManagerSolitaire& Game() { return *GameManagerSolitaire::Instance; }
  static TableView& Table() { return *Scenes::FindComponent<TableView>(); }
  static StatisticRecord Stored(DeckRule rule) {
    return StatisticRecord::Parse(Prefs().GetString(StatisticKeyOf(rule)))
        .value_or(StatisticRecord{});
  }

  void TapStock() {
    const int top = Game().Logic().PackDeck().GetTopCard();
    const Rect place = Table().PileObject(kStockPile).WorldRect();
    if (top >= 0) {
      ASSERT_TRUE(session->Tap(Table().CardObject(top)));
    } else {
      session->Tap(place.At(anchor::kTop) - Vec2{0, place.Width()});
    }
    session->Wait(0.4f);
  }

  // Lets the bot play until a deal is won; its time is the score.
  int WinADeal() {
    Match match(*session, "Solitaire");
    EXPECT_EQ(match.Finish(), Outcome::Win);
    return Game().TimeCount();
  }

  void ChooseRule(const char* toggle) {
    ASSERT_TRUE(session->TapWhenReady("NewGame"));
    ASSERT_TRUE(session->TapWhenReady(toggle));
  }

  // Every card lies where its pile puts it, and none is held above the table.
  static bool AllInPlace() {
    for (int pile = 0; pile < kPileCount; ++pile) {
      if (!Table().PileObject(pile).Get<CardPile>()->Settled()) return false;
    }
    for (int card = 0; card < Public::CARD_NUMS; ++card) {
      if (Table().CardObject(card).draw_order) return false;
    }
    return true;
  }
};

// The record keeps the shortest winning time; a stored 0 is no record.
TEST_F(SolitaireMatch, TheRecordIsTheShortestWinningTime) {
  for (const auto& [stored, shorter] : {std::pair{0, true}, {100000, true}, {1, false}}) {
    Prefs().SaveInt(kRecordKey, stored);
    const int seconds = WinADeal();
    EXPECT_EQ(Prefs().GetInt(kRecordKey), shorter ? seconds : stored) << stored;
    ASSERT_TRUE(StartGame("Solitaire"));
  }
}

// Steps after a win do not win the deal again.
TEST_F(SolitaireMatch, ADealIsWonOnce) {
  WinADeal();
  const StatisticRecord won = Stored(DeckRule::ONE_RULE);
  EXPECT_EQ(won.wonGames, 1);
  const int steps = Game().StepCount();
  session->Step(2);
  for (int tap = 0; tap < 3; ++tap) TapStock();
  EXPECT_EQ(Stored(DeckRule::ONE_RULE).wonGames, 1);
  EXPECT_EQ(Game().StepCount(), steps);
}

// The rule dealt is the one shown, and each rule's figures stay under its own key.
TEST_F(SolitaireMatch, EachRuleKeepsItsOwnStatistics) {
  const StatisticRecord one_at_start = Stored(DeckRule::ONE_RULE);
  EXPECT_EQ(one_at_start.playedGames, 1);
  ChooseRule("DrawThree");
  ASSERT_TRUE(session->TapWhenReady("DrawOne"));
  ASSERT_TRUE(session->TapWhenReady("DrawThree"));
  ASSERT_TRUE(session->TapWhenReady("NewDeal"));
  session->Wait(1);
  ASSERT_EQ(Game().Logic().CurrentRule, DeckRule::THREE_RULE);
  for (int tap = 0; tap < 4; ++tap) TapStock();
  ChooseRule("DrawOne");
  ASSERT_TRUE(session->TapWhenReady("NewDeal"));
  session->Wait(1);
  ASSERT_EQ(Game().Logic().CurrentRule, DeckRule::ONE_RULE);
  EXPECT_EQ(Game().Logic().PackDeck().GetCardNums(), 24);

  const StatisticRecord three = Stored(DeckRule::THREE_RULE);
  EXPECT_EQ(three.playedGames, 1);
  EXPECT_EQ(three.moves, 4);
  const StatisticRecord one = Stored(DeckRule::ONE_RULE);
  EXPECT_EQ(one.playedGames, 2);
  EXPECT_EQ(one.moves, 0);
}

// A step during a hint's glide puts every card back where it lies.
TEST_F(SolitaireMatch, AStepStopsAHint) {
  while (Game().Logic().GenerateHints().empty()) TapStock();
  ASSERT_TRUE(session->Tap("Hint"));
  session->Wait(0.3f);
  ASSERT_TRUE(Scenes::FindComponent<HintManager>()->IsHintProcess);
  TapStock();
  EXPECT_FALSE(Scenes::FindComponent<HintManager>()->IsHintProcess);
  EXPECT_TRUE(session->WaitUntil(AllInPlace, 2));
}

// The clock starts with the first move, stands in the pause, and every thirtieth second costs 30.
TEST_F(SolitaireMatch, TheClockStartsAtTheFirstMoveAndStopsInThePause) {
  session->Wait(3);
  EXPECT_EQ(Game().TimeCount(), 0);
  TapStock();
  session->Wait(5);
  const int before = Game().TimeCount();
  EXPECT_GE(before, 4);
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(40);
  EXPECT_EQ(Game().TimeCount(), before);
  ASSERT_TRUE(session->Tap("Resume"));
  session->Wait(31);
  EXPECT_GE(Game().TimeCount(), 30);
  EXPECT_EQ(Game().ScoreCount(), 0);
}

// The back chosen is kept; a name that no back carries leaves the cards as they are.
TEST_F(SolitaireMatch, TheChosenBackIsKept) {
  const auto back_shown = [] {
    const int face_down = Game().Logic().PackDeck().GetTopCard();
    const Object& content = Table().CardObject(face_down).Get<CardSprite>()->Content();
    return content.Find("Picture")->Get<Image>()->sprite.Name();
  };
  const std::string first = back_shown();
  ASSERT_TRUE(session->TapWhenReady("Settings"));
  ASSERT_TRUE(session->TapWhenReady("coral"));
  EXPECT_EQ(Prefs().GetString(CardShirtManager::CURRENT_SHIRT), "coral");
  EXPECT_NE(back_shown(), first);
  const std::string coral = back_shown();
  ASSERT_TRUE(StartGame("Solitaire"));
  EXPECT_EQ(back_shown(), coral);
  Prefs().SaveString(CardShirtManager::CURRENT_SHIRT, "no such back");
  ASSERT_TRUE(StartGame("Solitaire"));
  EXPECT_EQ(back_shown(), first);
}

class SolitaireChallenge : public ChallengeTest {};

// A time challenge is met by a win within its seconds, and a limit of 0 is none.
TEST_F(SolitaireChallenge, IsMetByAWinWithinItsTime) {
  for (const auto& [limit, met] : {std::pair{0, true}, {100000, true}, {1, false}}) {
    StartWithChallenge(MiniGames::SOLITAIRE, Reto::etipoReto::solitario_tiempo, limit);
    const int before = RetosManager::Instance->CompletedToday();
    Match match(*session, "Solitaire");
    ASSERT_EQ(match.Finish(), Outcome::Win);
    ASSERT_GT(GameManagerSolitaire::Instance->TimeCount(), 1);
    EXPECT_EQ(RetosManager::Instance->CompletedToday() - before, met ? 1 : 0) << limit;
  }
}

}  // namespace
}  // namespace merivalo::klondike
