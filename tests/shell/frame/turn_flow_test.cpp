/*
 * Drives the turn gate and the record keeper through their public calls. The gate part changes
 * holds, window, pause and seat step by step and asks whether a move is allowed. The record part
 * writes to the preferences, so it runs on the engine fixture, while the gate tests use none.
 */
#include "shell/frame/turn_flow.h"

#include "engine/prefs/prefs.h"
#include "shell/frame/record.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

TEST(TurnFlow, TheGateOpensOnlyOnTheHumansTurnWhileNothingElseHoldsIt) {
  TurnFlow turns({SeatKind::Human, SeatKind::Computer, SeatKind::Computer});
  EXPECT_FALSE(turns.MayAct()) << "before the start";
  turns.Begin(0);
  EXPECT_TRUE(turns.MayAct());
  // Holds are counted, not flagged: two need two releases, so the gate is still shut after the
  // first.
  turns.Hold();
  turns.Hold();
  turns.Release();
  EXPECT_FALSE(turns.MayAct()) << "one hold is left";
  turns.Release();
  turns.SetWindowOpen(true);
  EXPECT_FALSE(turns.MayAct());
  turns.SetWindowOpen(false);
  turns.SetPaused(true);
  EXPECT_FALSE(turns.MayAct());
  EXPECT_FALSE(turns.Moving());
  turns.SetPaused(false);
  EXPECT_EQ(turns.HandOver(), 1);
  EXPECT_FALSE(turns.MayAct()) << "a computer's turn";
  EXPECT_EQ(turns.HandOver(), 2);
  EXPECT_EQ(turns.HandOver(), 0) << "round the table";
  EXPECT_TRUE(turns.MayAct());
  turns.End();
  EXPECT_FALSE(turns.MayAct());
  EXPECT_FALSE(turns.Moving());

  // The window state is kept apart from the turn, so Begin must not clear it.
  turns.SetWindowOpen(true);
  turns.Begin(0);
  EXPECT_FALSE(turns.MayAct()) << "a window opened before the start still covers the board";
}

TEST(TurnFlow, TellsWhoseTurnHasBegunAndRefusesASeatThatIsNotThere) {
  TurnFlow turns;
  std::vector<int> begun;
  struct : Tracked {
  } owner;
  turns.OnTurn.Add(&owner, [&begun](int seat) { begun.push_back(seat); });
  turns.HandOver();
  EXPECT_TRUE(begun.empty()) << "nothing before the start";
  turns.Begin(1);
  turns.HandOver();
  // There is no seat 5 at this table: the call raises no event and the turn stays with seat 0,
  // which followed seat 1 round the table.
  turns.GiveTurnTo(5);
  EXPECT_EQ(begun, (std::vector<int>{1, 0}));
  EXPECT_EQ(turns.Current(), 0);
}

class Records : public EngineTest {};

TEST_F(Records, KeepTheHighestScoreOrTheLowestTime) {
  EXPECT_TRUE(SubmitRecord("points", 5).is_new);
  EXPECT_FALSE(SubmitRecord("points", 4).is_new);
  EXPECT_EQ(Prefs().GetCount("points"), 5);

  EXPECT_TRUE(SubmitRecord("time", 90, RecordOrder::kLowerIsBetter).is_new) << "none yet";
  EXPECT_FALSE(SubmitRecord("time", 95, RecordOrder::kLowerIsBetter).is_new);
  const RecordResult faster = SubmitRecord("time", 60, RecordOrder::kLowerIsBetter);
  EXPECT_TRUE(faster.is_new);
  EXPECT_EQ(faster.best, 60);
  EXPECT_EQ(Prefs().GetCount("time"), 60);
}

// Zero is a real record here: once 0 is stored, 7 does not replace it, so a stored zero must not
// read as no record yet.
TEST_F(Records, PointsAgainstKeepARecordOfNothing) {
  EXPECT_TRUE(SubmitRecord("against", 0, RecordOrder::kLowerFromZero).is_new) << "none yet";
  const RecordResult worse = SubmitRecord("against", 7, RecordOrder::kLowerFromZero);
  EXPECT_FALSE(worse.is_new);
  EXPECT_EQ(worse.best, 0);
  EXPECT_EQ(Prefs().GetCount("against"), 0);
}

}  // namespace
}  // namespace merivalo
