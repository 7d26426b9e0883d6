/*
 * Checks the paths, captures, sixes and finishing order on a bare table, then drives real matches
 * from the choice of colour onwards. A match waits for the choice, takes a colour and presses
 * Play; the number of the colour button is also the human's slot, so Color2 goes with the pawns of
 * slot 2. Throws are random, so tests that need a movable pawn keep rolling until the game offers
 * a re-roll.
 */
#include <set>

#include "engine/prefs/prefs.h"
#include "games/ludo/controller.h"
#include "games/ludo/rules.h"
#include "shell/frame/generic_tutorial.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/die_view.h"
#include "support/challenge_test.h"

namespace merivalo::ludo {
namespace {

TEST(LudoRules, EachPathRunsTheRingOnceIntoItsOwnColumnAndEndsSafe) {
  for (int side = 0; side < kColors; ++side) {
    const auto& path = PathOf(static_cast<LudoColor>(side));
    // A set drops repeats, so a size of kPathLength below means that no path enters a square
    // twice.
    std::set<std::pair<int, int>> cells;
    for (const Cell cell : path) {
      EXPECT_TRUE(kBoard.Contains(cell));
      cells.insert({cell.column, cell.row});
    }
    EXPECT_EQ(cells.size(), static_cast<size_t>(kPathLength)) << side;
    EXPECT_TRUE(IsSafe(path[0])) << "the start";
    EXPECT_TRUE(IsSafe(path[8])) << "the star";
    EXPECT_TRUE(IsSafe(path[kLastIndex])) << "the finish";
    EXPECT_FALSE(IsSafe(path[3]));
  }
}

TEST(LudoRules, OnlyTheExactCountFinishes) {
  // Four steps from the end: a 4 lands on it exactly, a 5 would overshoot.
  const PawnState pawn{kLastIndex - 4};
  EXPECT_FALSE(pawn.CanMove(5));
  EXPECT_TRUE(pawn.CanMove(4));
  EXPECT_FALSE(PawnState{}.CanMove(6)) << "a yard pawn comes out, it does not move";
}

TEST(LudoTable, ACaptureOwesATurnPerPawnAndSafeCellsAreShared) {
  LudoTable table(0);
  // Red's start cell lies on green's path; put two red pawns a step beyond it.
  const Cell target = PathOf(LudoColor::red)[1];
  // An index counts from its own colour's start, so red's square 1 has another index on green's
  // path. The search works because green passes that square.
  int green_index = 0;
  while (PathOf(LudoColor::green)[green_index] != target) ++green_index;
  table.Player(1)._pawns[0]._currentIndex = 1;
  table.Player(1)._pawns[1]._currentIndex = 1;
  table.Player(0)._pawns[0]._currentIndex = green_index - 2;
  // Starting two short, a throw of 2 lands on both red pawns, and each of them earns a turn.
  const MoveOutcome outcome = table.MovePawn(0, 0, 2);
  EXPECT_EQ(outcome.captured.size(), 2);
  EXPECT_EQ(table.Player(0)._extraTurn, 2);
  EXPECT_TRUE(table.Player(1)._pawns[0].AtHome());

  LudoTable safe(0);
  safe.Player(1)._pawns[0]._currentIndex = 0;  // on red's start, a safe cell
  while (PathOf(LudoColor::green)[green_index] != PathOf(LudoColor::red)[0]) --green_index;
  // Three short of red's start, so the throw of 3 ends on the waiting red pawn, which stays there
  // because captures do not happen on such squares.
  safe.Player(0)._pawns[0]._currentIndex = green_index - 3;
  EXPECT_TRUE(safe.MovePawn(0, 0, 3).captured.empty());
}

TEST(LudoTable, ThreeSixesInARowAreForfeitedAcrossTurnsAndAReRollTakesOneBack) {
  LudoTable table(0);
  EXPECT_FALSE(table.CountSix(0, 6));
  EXPECT_FALSE(table.CountSix(0, 6));
  // The count runs 1, 2, back to 1, then 2 and 3. The third brings the forfeit and clears it, so
  // the last six is a first one again.
  table.TakeBackSix(0, 6);
  EXPECT_FALSE(table.CountSix(0, 6));
  EXPECT_TRUE(table.CountSix(0, 6)) << "the third counted six";
  EXPECT_FALSE(table.CountSix(0, 6)) << "and the count starts again";
}

TEST(LudoTable, FinishedPlayersAreSkippedAndTheHumanFinishingEndsIt) {
  // The argument is the human's slot. That is why slot 2 finishing ends the match below, while
  // slot 1 finishing only passes the turn on.
  LudoTable table(2);
  for (PawnState& pawn : table.Player(1)._pawns) pawn._currentIndex = kLastIndex;
  ASSERT_TRUE(table.Begin(0));
  EXPECT_EQ(table.Current(), 1);
  ASSERT_TRUE(table.NextTurn(false, true));
  // Places are given in order of finishing, and NextTurn is what records them.
  EXPECT_EQ(table.Player(1).position, 1);
  EXPECT_EQ(table.Current(), 2) << "a finished player's owed turn is dropped";
  for (PawnState& pawn : table.Player(2)._pawns) pawn._currentIndex = kLastIndex;
  // False means that the match is over, though slots 0 and 3 still have pawns to bring in.
  EXPECT_FALSE(table.NextTurn(false, true));
  EXPECT_EQ(table.Player(2).position, 2);
}

class LudoMatch : public ChallengeTest {
 protected:
  // Dereferences the instance unchecked, so it needs the Ludo scene to be up.
  static LudoGameManager& Game() { return *LudoGameManager::Instance; }
};

TEST_F(LudoMatch, ThePlayButtonAppearsOnceAColourIsChosen) {
  ASSERT_TRUE(StartGame("Ludo"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().Choosing(); }));
  const Object& play = *Scenes::Root().FindDescendant("Play");
  EXPECT_FALSE(play.Active());
  ASSERT_TRUE(session->TapWhenReady("Color1"));
  EXPECT_TRUE(play.Active());
  ASSERT_TRUE(session->TapWhenReady("Play"));
  EXPECT_TRUE(session->WaitUntil([] { return !Game().Choosing(); }));
}

TEST_F(LudoMatch, HelpOpensTheTutorialWhichHoldsTheMatch) {
  ASSERT_TRUE(StartGame("Ludo"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().Choosing(); }));
  ASSERT_TRUE(session->TapWhenReady("Color0"));
  ASSERT_TRUE(session->TapWhenReady("Play"));
  ASSERT_TRUE(session->TapWhenReady("Help"));
  const auto& tutorial = *Scenes::Root().GetInChildren<GenericTutorial>();
  EXPECT_TRUE(session->WaitUntil([&] { return tutorial.Shown(); }));
  EXPECT_TRUE(PauseMenu::MatchPaused());
  ASSERT_TRUE(session->DismissUntil([&] { return !tutorial.Shown(); }));
  // The match is released a moment after the tutorial has gone, hence the wait of up to a second.
  EXPECT_TRUE(session->WaitUntil([] { return !PauseMenu::MatchPaused(); }, 1));
  // Help must come back to the match in progress, not to the choice of colour.
  EXPECT_FALSE(Game().Choosing());
}

TEST_F(LudoMatch, AReRollThatPaysNothingLeavesThePawnsLive) {
  ASSERT_TRUE(StartGame("Ludo"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().Choosing(); }));
  ASSERT_TRUE(session->TapWhenReady("Color2"));
  ASSERT_TRUE(session->TapWhenReady("Play"));
  // Roll until a pawn may move and the re-roll is offered.
  for (int tries = 0; tries < 200 && !Game().RerollOffered() && !HasFatalFailure(); ++tries) {
    // The die is tapped only while it is live; otherwise the half second lets the computers play.
    // 200 rounds allow at least 100 s.
    if (Game().DiceLive()) session->Tap(Game().Dice().object());
    session->Wait(0.5f);
  }
  ASSERT_TRUE(Game().RerollOffered());
  ASSERT_TRUE(session->Tap("ReRoll"));
  ASSERT_TRUE(session->WaitUntil([this] { return session->CanTap("Close"); }));
  ASSERT_TRUE(session->Tap("Close")) << "closed before its reward";
  session->Wait(1);
  bool live = false;
  // Which pawns can move depends on the throw, so one that is still enabled is enough.
  for (int pawn = 0; pawn < kPawns; ++pawn) live |= Game().Pawn(2, pawn).Enabled();
  EXPECT_TRUE(live);
}

// Fifteen changes of face, each held longer than the last, in about 1.2 s.
TEST_F(LudoMatch, TheDieSlowsAsItRollsAndLandsOnTheThrow) {
  ASSERT_TRUE(StartGame("Ludo"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().Choosing(); }));
  ASSERT_TRUE(session->TapWhenReady("Color2"));
  ASSERT_TRUE(session->TapWhenReady("Play"));
  const DieView& die = Game().Dice();
  ASSERT_TRUE(session->WaitUntil([] { return Game().DiceLive(); }));
  session->Tap(die.object());
  ASSERT_TRUE(die.Rolling());
  std::vector<double> changes;
  const double start = session->Seconds();
  // Looks at the face after each step and notes the time when it differs. A change to the same
  // face would go unseen, so the count of 15 also shows that each face differs from the one
  // before. The 3 s limit ends a roll that never stops.
  for (int face = die.Face(); die.Rolling() && session->Seconds() - start < 3;) {
    session->Step();
    if (die.Face() != face) changes.push_back(session->Seconds() - start);
    face = die.Face();
  }
  // Fatal, because changes[14] is read below.
  ASSERT_EQ(changes.size(), 15u);
  // A change is noticed only at the end of a step, so the time may be off by a step or two.
  EXPECT_NEAR(changes.back(), DieView::Slowing{}.Seconds(), 2 * Session::kStep);
  // Fixes the length itself, which the line above would let drift along with Slowing.
  EXPECT_NEAR(changes.back(), 1.24, 0.05);
  const double first = changes[1] - changes[0], last = changes[14] - changes[13];
  EXPECT_GT(last, first + 0.05) << "the waits grow";
}

TEST_F(LudoMatch, ATapOnPawnsThatShareACellReachesTheOneThatMayMove) {
  ASSERT_TRUE(StartGame("Ludo"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().Choosing(); }));
  ASSERT_TRUE(session->TapWhenReady("Color2"));
  ASSERT_TRUE(session->TapWhenReady("Play"));
  // The human's first enabled pawn, or -1 when none may move.
  const auto movable = [] {
    for (int pawn = 0; pawn < kPawns; ++pawn) {
      if (Game().Pawn(2, pawn).Enabled()) return pawn;
    }
    return -1;
  };
  for (int tries = 0; tries < 200 && !Game().RerollOffered() && !HasFatalFailure(); ++tries) {
    if (Game().DiceLive()) session->Tap(Game().Dice().object());
    session->Wait(0.5f);
  }
  const int pawn = movable();
  ASSERT_GE(pawn, 0);
  // A computer's pawn on the same cell, drawn over it.
  Object& mine = Game().Pawn(2, pawn).object();
  Object& theirs = Game().Pawn(3, 0).object();
  theirs.position = mine.position;
  // The last sibling is drawn on top, so the computer's pawn covers the one that has to get the
  // tap.
  theirs.SetSiblingIndex(static_cast<int>(theirs.Parent()->Children().size()) - 1);
  session->Tap(mine.ToWorld()({0, 0}));
  session->Wait(0.1f);
  // Pawns are disabled once one is chosen, so -1 shows that the tap went through to the human's
  // pawn.
  EXPECT_EQ(movable(), -1) << "the move has begun";
}

TEST_F(LudoMatch, PawnsLowerOnTheBoardAreDrawnOverHigherOnes) {
  ASSERT_TRUE(StartGame("Ludo"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().Choosing(); }));
  for (int slot = 0; slot < kColors; ++slot) {
    for (int pawn = 0; pawn < kPawns; ++pawn) {
      const Object& one = Game().Pawn(slot, pawn).object();
      for (int other_slot = 0; other_slot < kColors; ++other_slot) {
        for (int other = 0; other < kPawns; ++other) {
          const Object& two = Game().Pawn(other_slot, other).object();
          // World y grows upwards, so the smaller y is the lower pawn and needs the later sibling
          // index. Each pair comes up in both orders, and pawns at the same height may lie either
          // way.
          if (one.WorldPosition().y < two.WorldPosition().y) {
            EXPECT_GT(one.SiblingIndex(), two.SiblingIndex())
                << slot << pawn << other_slot << other;
          }
        }
      }
    }
  }
}

TEST_F(LudoMatch, ThePauseHoldsTheComputers) {
  ASSERT_TRUE(StartGame("Ludo"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().Choosing(); }));
  ASSERT_TRUE(session->TapWhenReady("Color0"));
  ASSERT_TRUE(session->TapWhenReady("Play"));
  // Color0 gives the human slot 0, so any other slot on turn is a computer.
  ASSERT_TRUE(session->WaitUntil([] { return Game().Table().Current() != 0; }, 60));
  ASSERT_TRUE(session->TapWhenReady("Pause"));
  // Read after the pause, since the turn may still pass while the button is awaited.
  const int mover = Game().Table().Current();
  session->Wait(10);
  EXPECT_EQ(Game().Table().Current(), mover);
  ASSERT_TRUE(session->Tap("Resume"));
}

}  // namespace
}  // namespace merivalo::ludo
