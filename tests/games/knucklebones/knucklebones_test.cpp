/*
 * Checks the scoring, the gaps and the computer's choice on bare columns and boards, then plays
 * real matches through taps and drags. The match tests act when the game says the human may place,
 * and read the result back from the boards. Dice and computer moves are random there, so some
 * tests adapt their moves to the board, and some skip or play another match when the needed
 * position does not come.
 */
#include <map>
#include "engine/render/label.h"

#include "engine/audio/audio_system.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "games/knucklebones/board_view.h"
#include "games/knucklebones/controller.h"
#include "games/knucklebones/end_game_up.h"
#include "games/knucklebones/rules.h"
#include "shell/kit/die_view.h"
#include "support/challenge_test.h"

namespace merivalo::knucklebones {
namespace {

// Place fills the first gap, so in a fresh column the faces lie in the order of the list.
DiceColumn ColumnOf(std::initializer_list<int> faces) {
  DiceColumn column;
  for (const int face : faces) column.Place({face});
  return column;
}

TEST(KnucklebonesRules, AFaceScoresItsPipsTimesItsCountSquared) {
  // Three fours give 4 * 9 = 36; below, 2 * 4 + 5 = 13.
  EXPECT_EQ(ColumnOf({4, 4, 4}).ColumnValue(), 36);
  EXPECT_EQ(ColumnOf({2, 2, 5}).ColumnValue(), 13);
  EXPECT_EQ(ColumnOf({6}).ColumnValue(), 6);
  // These two calls take a zero-based index, so {2} is the face of three pips. A third 3 lifts the
  // column from 12 to 27, a gain of 15; taking the 3s out of 3, 3, 1 drops it from 13 to 1, a loss
  // of 12.
  EXPECT_EQ(ColumnOf({3, 3}).CalculateValueAdditional({2}), 15) << "3, 3 becomes 3, 3, 3";
  EXPECT_EQ(ColumnOf({3, 3, 1}).CalculateValueRemove({2}), 12);
}

TEST(KnucklebonesRules, DestroyedDiceLeaveGapsThatFillInOrder) {
  DiceColumn column = ColumnOf({3, 5, 3});
  // Here {3} is a face by its pips, not an index. The result lists the emptied places.
  EXPECT_EQ(column.DestroyDices({3}), (std::vector<int>{0, 2}));
  EXPECT_EQ(column.At(1).pips, 5) << "the others stay where they are";
  EXPECT_EQ(column.Place({6}), 0);
  EXPECT_EQ(column.Place({6}), 2);
  EXPECT_TRUE(column.Full());
  EXPECT_EQ(FaceOf(FaceIndex{5}).pips, 6);
}

TEST(KnucklebonesRules, TheComputerTakesTheBestColumnAtRandomAmongEquals) {
  // A 3: columns 0 and 1 both gain 3 and take 4 from the human; column 2 only gains 3.
  const DiceBoard own{};
  const DiceBoard human{ColumnOf({3}), ColumnOf({3}), ColumnOf({1})};
  Rng rng(3);
  std::map<int, int> chosen;
  for (int trial = 0; trial < 400; ++trial)
    ++chosen[GetTargetColumn(own, human, {0, 1, 2}, {2}, rng)];
  EXPECT_EQ(chosen.count(2), 0);
  // Over 400 even choices the standard deviation is 10, so a margin of 50 allows for chance but
  // not for a fixed preference.
  EXPECT_NEAR(chosen[0], 200, 50);
  // Column 0 is full of the very face thrown, index 0 being one pip, but the list of candidates
  // leaves it out.
  const DiceBoard full{ColumnOf({1, 1, 1}), {}, {}};
  for (int trial = 0; trial < 50; ++trial)
    EXPECT_NE(GetTargetColumn(full, {}, {1, 2}, {0}, rng), 0);
}

class KnucklebonesMatch : public ChallengeTest {
 protected:
  // Dereferences the instance unchecked, so it may be called only while the game's scene is up.
  static KNB_GameManager& Game() { return *KNB_GameManager::instance; }
  // Waits out the computer's move, then taps the column or drags the die to it. It returns without
  // waiting for the die to land. A failed ASSERT leaves only this helper, so a caller that loops
  // has to test HasFatalFailure itself.
  void PlaceBy(bool tap, int column) {
    ASSERT_TRUE(session->WaitUntil([] { return Game().MayPlace(); }, 20));
    const Object& target = Game().View(true).Column(column);
    if (tap) {
      ASSERT_TRUE(session->Tap(target));
    } else {
      session->Drag(Game().PlayerDice()->object().WorldPosition(), target.WorldPosition());
    }
  }
  // Counts the human's dice now on the board, an empty place having 0 pips. Dice the computer
  // destroyed are not in it.
  static int Placed() {
    int placed = 0;
    for (const DiceColumn& column : Game().Board(true)) {
      for (int place = 0; place < kPlaces; ++place) placed += column.At(place).pips != 0;
    }
    return placed;
  }
};

TEST_F(KnucklebonesMatch, ADragOrATapPlacesTheDieOnceAndThePauseHoldsTheComputer) {
  ASSERT_TRUE(StartGame("Knucklebones"));
  PlaceBy(false, 1);
  ASSERT_TRUE(session->WaitUntil([] { return Game().Turn() == 1; }));
  EXPECT_EQ(Game().Board(true)[1].At(0).pips != 0, true);
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(6);
  EXPECT_EQ(Game().Turn(), 1) << "the computer waits out the pause";
  ASSERT_TRUE(session->Tap("Resume"));
  PlaceBy(true, 2);
  // The tap itself has to reach the column; it is the placing that must not happen twice.
  ASSERT_TRUE(session->Tap(Game().View(true).Column(2)));
  session->Wait(0.5f);
  // At most two, not exactly two, because the computer may have destroyed the first die meanwhile.
  EXPECT_LE(Placed(), 2) << "a second tap places nothing";
}

TEST_F(KnucklebonesMatch, ATapOnTheDiceOfAColumnPlacesInIt) {
  ASSERT_TRUE(StartGame("Knucklebones"));
  PlaceBy(true, 0);
  for (int turn = 2; turn <= 3; ++turn) {
    ASSERT_TRUE(session->WaitUntil([] { return Game().MayPlace(); }, 20));
    if (Game().Board(true)[0].At(0).pips == 0) GTEST_SKIP() << "the computer broke the first die";
    // Aims at the die already lying in the column's first place, which must not keep the tap from
    // the column.
    session->Tap(Game().View(true).PlaceWorld(0, 0));
    ASSERT_TRUE(session->WaitUntil([] { return Game().Turn() == 1; }, 2)) << "turn " << turn;
  }
}

TEST_F(KnucklebonesMatch, ADiePutDownAloneInItsColumnIsHeard) {
  ASSERT_TRUE(StartGame("Knucklebones"));
  PlaceBy(true, 0);
  const auto clicking = [] {
    for (const AudioSystem::Voice& voice : Engine::Get<AudioSystem>().Voices()) {
      if (voice.clip.Name() == "shell/click") return true;
    }
    return false;
  };
  EXPECT_TRUE(session->WaitUntil(clicking, 0.5f));
}

TEST_F(KnucklebonesMatch, TheMatchEndsWhenTheMoversBoardIsFull) {
  StartWithChallenge(MiniGames::KNUCKLEBONES, Reto::etipoReto::knucklebones_points, 1);
  // Without the check for a fatal failure, a PlaceBy that fails would leave this loop running for
  // ever.
  while (!EndPopUp() && !HasFatalFailure()) {
    if (Game().MayPlace()) {
      for (int column = 0; column < kColumns; ++column) {
        if (Game().Board(true)[column].PositionAvailable()) {
          PlaceBy(true, column);
          break;
        }
      }
    }
    session->Wait(0.2f);
  }
  EXPECT_TRUE(BoardFull(Game().Board(true)) || BoardFull(Game().Board(false)));
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
  EXPECT_GE(Prefs().GetInt("KnuckleBonesRecord"), BoardValue(Game().Board(true)));
}

TEST_F(KnucklebonesMatch, TheScenesHiddenSlideInPanelRisesWhenShownAndKeepsItsBestScore) {
  ASSERT_TRUE(StartGame("Knucklebones"));
  // Saved before any score is set, so that 40 falls short of the best and 61 beats it. This
  // panel's key is not the "KnuckleBonesRecord" of the match.
  Prefs().SaveInt("Knucklebones", 50);
  EndGameUp& up = *Scenes::Root().GetInChildren<EndGameUp>();
  Object& panel = up.object();
  const float hidden_at = panel.position.y;
  // Longer than the whole slide, to show that a hidden panel does not start it.
  session->Wait(EndGameUp::kSlideSeconds + 0.1f);
  EXPECT_FALSE(panel.Active());
  EXPECT_EQ(panel.position.y, hidden_at);
  panel.SetActive(true);
  up.SetScore(40);
  EXPECT_FALSE(up.NewScoreShown());
  EXPECT_EQ(Prefs().GetInt("Knucklebones"), 50);
  up.SetScore(61);
  EXPECT_TRUE(up.NewScoreShown());
  EXPECT_EQ(Prefs().GetInt("Knucklebones"), 61);
  session->Wait(EndGameUp::kSlideSeconds + 0.1f);
  EXPECT_NEAR(panel.position.y, 0, 0.01f);
}

// A die that joins its face in a column wears a badge of the count, for a moment.
TEST_F(KnucklebonesMatch, APairShowsItsCountOnTheDieForAMoment) {
  ASSERT_TRUE(StartGame("Knucklebones"));
  const auto badges = [] { return static_cast<int>(FindAll("Times").size()); };
  for (int move = 0; move < 9 && !EndPopUp() && !HasFatalFailure(); ++move) {
    ASSERT_TRUE(session->WaitUntil([] { return Game().MayPlace() || EndPopUp(); }, 20));
    if (EndPopUp()) break;
    const Face face{Game().PlayerDice()->Face()};
    // Prefers a column that holds this face exactly once, so that the die makes a pair; failing
    // that, the first column with room.
    int target = -1;
    for (int column = 0; column < kColumns; ++column) {
      const DiceColumn& dice = Game().Board(true)[column];
      if (dice.PositionAvailable() && dice.Count(face) == 1) target = column;
    }
    if (target < 0) {
      for (int column = 0; column < kColumns && target < 0; ++column) {
        if (Game().Board(true)[column].PositionAvailable()) target = column;
      }
    }
    // Read before placing, since the die itself raises the count from 1 to 2.
    const bool pairs = Game().Board(true)[target].Count(face) == 1;
    PlaceBy(true, target);
    // The turn must be seen to pass, or the next round could act on the same die.
    ASSERT_TRUE(session->WaitUntil([] { return !Game().MayPlace(); }));
    if (!pairs) continue;
    ASSERT_TRUE(session->WaitUntil([&] { return badges() > 0; }, 0.5f));
    EXPECT_EQ(FindAll("Times").front()->Find("Text")->Get<Label>()->Text(), "x2");
    session->Wait(1.3f);
    EXPECT_EQ(badges(), 0);
    return;
  }
  GTEST_SKIP() << "no pair came";
}

// A triple that stands through several of the human's moves completes the challenge once.
TEST_F(KnucklebonesMatch, ATripleCountsOnceAMatch) {
  StartWithChallenge(MiniGames::KNUCKLEBONES, Reto::etipoReto::knucklebones_triple, 0);
  // Triples are rare: play on until a match has one that stands.
  for (int match = 0; match < 12 && !HasFatalFailure(); ++match) {
    // Taken anew for each match, since an earlier one with a single triple move may already have
    // completed the challenge.
    const int completed = RetosManager::Instance->CompletedToday();
    int moves_with_a_triple = 0;
    while (!EndPopUp() && !HasFatalFailure()) {
      if (Game().MayPlace()) {
        // Its face's column if that has room, so that triples come.
        const Face face{Game().PlayerDice()->Face()};
        int target = -1;
        for (int column = 0; column < kColumns; ++column) {
          const DiceColumn& dice = Game().Board(true)[column];
          if (!dice.PositionAvailable()) continue;
          // A strict comparison, so the leftmost column wins a tie.
          if (target < 0 || dice.Count(face) > Game().Board(true)[target].Count(face)) {
            target = column;
          }
        }
        PlaceBy(true, target);
        ASSERT_TRUE(session->WaitUntil([] { return !Game().MayPlace(); }));
        // Gives the die time to land before the board is searched for a triple.
        session->Wait(0.5f);
        moves_with_a_triple += HasTriple(Game().Board(true));
      }
      session->Wait(0.2f);
    }
    // One such move could not tell once a match from once a move; with two, counting each move
    // would add 2.
    if (moves_with_a_triple >= 2) {
      EXPECT_EQ(RetosManager::Instance->CompletedToday(), completed + 1);
      return;
    }
    ASSERT_TRUE(session->TapWhenReady("PlayAgain", 30));
    // Past the interstitial.
    ASSERT_TRUE(session->WaitUntil([this] {
      // The instance can be null while the match is set up again, so it is tested before Game()
      // dereferences it.
      if (session->CanTap("Close")) session->Tap("Close");
      return KNB_GameManager::instance && Game().GameActive();
    }));
  }
  FAIL() << "no match had a triple that stood";
}

}  // namespace
}  // namespace merivalo::knucklebones
