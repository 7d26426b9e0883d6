/*
 * Tests carrom on three levels: the geometry of the striker and its shot, the score keeping of
 * Tally, and whole matches in a running session. The Tally tests call it the way a match would,
 * reporting pocketed pieces first and closing each shot with EndShot, which decides whether the
 * player goes on. The match tests steer the striker by pointer and follow the turn state, because
 * a gesture places the striker in one state and shoots it in the next.
 */
#include <algorithm>
#include <functional>
#include <iostream>

#include "driver/match.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/prefs/prefs.h"
#include "games/carrom/controller.h"
#include "games/carrom/rules.h"
#include "support/challenge_test.h"

namespace merivalo::carrom {
namespace {

TEST(CarromRules, TheStrikerKeepsToItsLineAndAShotIsCapped) {
  // 500 is far past the end of the line and is cut to its half length; true picks the lower line,
  // with negative y.
  EXPECT_EQ(OnBaseline(500, true), (Vec2{kBaselineHalf, -kBaseline}));
  EXPECT_EQ(OnBaseline(-3, false), (Vec2{-3, kBaseline}));
  EXPECT_EQ(ShotImpulse({0, 0}, {0, 10}, 9, 1000), (Vec2{0, 90}));
  // The pull times the strength would be 500 * 9 = 4500, so the cap of 1000 holds. The pull of 10
  // above stays under it with 90.
  EXPECT_EQ(ShotImpulse({0, 0}, {0, 500}, 9, 1000), (Vec2{0, 1000}));
  // A pull of no length has no direction and must give a zero impulse, not a division by zero.
  EXPECT_EQ(ShotImpulse({1, 1}, {1, 1}, 9, 1000), (Vec2{}));
  int orange = 0, blue = 0, queens = 0;
  for (const StartPlace& place : StartingLayout()) {
    orange += place.color == TokenColor::Orange;
    blue += place.color == TokenColor::Blue;
    queens += place.color == TokenColor::Queen;
  }
  EXPECT_EQ(orange, kTokensEach);
  EXPECT_EQ(blue, kTokensEach);
  EXPECT_EQ(queens, 1);
}

// The human is player 0, the computer 1.
TEST(CarromTally, TheQueenCountsOnlyWithPointsAndOnlyACoverKeepsIt) {
  struct Case {
    const char* name;
    std::function<void(Tally&)> shots;
    int human, computer;
    // The player whose queen still needs a cover, or -1 for nobody.
    int waiting;
    bool covered;
  };
  const Case cases[] = {
      {"the queen at 0 is a foul", [](Tally& t) { EXPECT_EQ(t.Queen(0), Pot::kQueenFoul); }, -1, 0,
       -1, false},
      {"below 0 the queen counts",
       [](Tally& t) {
         // The striker takes the player to -1 and the queen adds one point, which makes 0. Exactly
         // 0 is the one score of these cases at which the queen is a foul.
         t.Striker(0);
         EXPECT_EQ(t.Queen(0), Pot::kQueenScored);
       },
       0, 0, 0, false},
      {"queen, then an own token in the same shot covers it",
       [](Tally& t) {
         t.Token(0, 0);
         // Closes the first shot, so that the queen and its cover fall together in the second. The
         // points run 1, then 2 with the queen, then 5 with the cover.
         t.EndShot(0);
         EXPECT_EQ(t.Queen(0), Pot::kQueenScored);
         EXPECT_EQ(t.Token(0, 0), Pot::kCover);
       },
       5, 0, -1, true},
      {"own token first: the queen waits for the next shot",
       [](Tally& t) {
         t.Token(0, 0);
         EXPECT_EQ(t.Queen(0), Pot::kQueenScored);
         // The token of this shot came before the queen and does not cover it, but it does earn
         // another turn.
         EXPECT_TRUE(t.EndShot(0).again);
       },
       2, 0, 0, false},
      {"a shot that pockets nothing after the queen loses it and the turn",
       [](Tally& t) {
         t.Token(1, 1);
         t.Queen(1);
         // This ends the shot in which the queen fell, and the queen survives it. The next
         // EndShot, with nothing pocketed, takes back its point: 1, 2, then 1 again.
         t.EndShot(1);
         const Tally::ShotEnd end = t.EndShot(1);
         EXPECT_TRUE(end.queen_lost);
         EXPECT_FALSE(end.again);
       },
       0, 1, -1, false},
      {"the other side's token loses the queen and scores nothing",
       [](Tally& t) {
         t.Token(0, 0);
         t.Queen(0);
         // The first argument is the side of the token, the second the player who shoots. Player 0
         // drops from 2 to 1 and the owner of the token gains nothing.
         EXPECT_EQ(t.Token(1, 0), Pot::kQueenFoul);
         EXPECT_FALSE(t.EndShot(0).again);
       },
       1, 0, -1, false},
      {"the striker costs a point and the turn, even after a token",
       [](Tally& t) {
         t.Token(0, 0);
         EXPECT_EQ(t.Striker(0), Pot::kStrikerFoul);
         EXPECT_FALSE(t.EndShot(0).again);
         // There is no floor at zero: the computer goes straight to -1.
         t.Striker(1);
       },
       0, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tally tally;
    c.shots(tally);
    EXPECT_EQ(tally.Points(0), c.human);
    EXPECT_EQ(tally.Points(1), c.computer);
    EXPECT_EQ(tally.QueenWaiting(), c.waiting);
    EXPECT_EQ(tally.QueenCovered(), c.covered);
  }
}

TEST(CarromTally, EachClearedSideGetsATokenBackUntilTheQueenIsCovered) {
  Tally tally;
  // Both last tokens in one shot, the queen still on the board: both come back.
  Tally::Completion both = tally.Check(0, 0);
  EXPECT_FALSE(both.over);
  EXPECT_EQ(both.refill, (std::array<bool, 2>{true, true}));
  EXPECT_EQ(tally.Points(0), -1);
  EXPECT_EQ(tally.Points(1), -1);
  // Just the side with no tokens gets one back; the other has three left.
  EXPECT_EQ(tally.Check(0, 3).refill, (std::array<bool, 2>{true, false}));
  EXPECT_FALSE(tally.Check(2, 3).over);

  Tally covered;
  // Token, queen and token in one shot: the last one covers the queen and brings the computer to
  // 5.
  covered.Token(1, 1);
  covered.Queen(1);
  covered.Token(1, 1);
  ASSERT_TRUE(covered.QueenCovered());
  EXPECT_FALSE(covered.Check(1, 1).over);
  const Tally::Completion end = covered.Check(4, 0);
  EXPECT_TRUE(end.over);
  // With the queen covered a cleared side ends the match, so no token comes back and no point is
  // taken.
  EXPECT_EQ(end.refill, (std::array<bool, 2>{}));
  EXPECT_EQ(covered.Points(1), 5);
}

class CarromMatch : public ChallengeTest {
 protected:
  static Carrom_Gamemanager& Game() { return *Carrom_Gamemanager::Instance; }
  // Every token lies on the board.
  static bool AllOnBoard() {
    for (const TokenColor color : {TokenColor::Orange, TokenColor::Blue, TokenColor::Queen}) {
      for (const RegularToken* token : Game().Tokens(color)) {
        const Vec2 at = token->object().position;
        // Positions are relative to the middle of the board, and a token exactly on the edge still
        // counts as on it. The striker is not looked at.
        if (std::abs(at.x) > kHalf || std::abs(at.y) > kHalf) return false;
      }
    }
    return true;
  }
};

TEST_F(CarromMatch, ThePauseFreezesTheBoard) {
  ASSERT_TRUE(StartGame("Carrom"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().GameActive(); }));
  using State = Carrom_Gamemanager::TurnState;
  const auto shooting = [] { return Game().CurrentTurnState() == State::waitingResult; };
  // Either the human is to play or a shot of the computer is already running; both lead to a
  // moving board to pause.
  ASSERT_TRUE(session->WaitUntil([&] { return Game().HumanToPlay() || shooting(); }, 60));
  if (!shooting()) {
    ASSERT_TRUE(session->WaitUntil([] { return Game().AllStopped(); }));
    const Vec2 striker = Game().WorldOf(Game().Striker().object().position);
    // The first drag places the striker 10 to the side. The second starts at that new place and
    // pulls back by 80, which shoots.
    session->Drag(striker, striker + Vec2{10, 0});
    session->Drag(striker + Vec2{10, 0}, striker + Vec2{10, -80});
  }
  ASSERT_TRUE(session->WaitUntil(shooting, 20));
  ASSERT_TRUE(session->Tap("Pause"));
  const Vec2 striker = Game().Striker().object().position;
  session->Wait(3);
  EXPECT_EQ(Game().Striker().object().position, striker);
  ASSERT_TRUE(session->Tap("Resume"));
}

// The placing gesture ends once, and a plain tap shoots from where it lands, not with the last aim.
TEST_F(CarromMatch, ATapShootsFromWhereItLandsAndAShortPullCancels) {
  using State = Carrom_Gamemanager::TurnState;
  ASSERT_TRUE(StartGame("Carrom"));
  ASSERT_TRUE(session->WaitUntil(
      [] {
        return Game().HumanToPlay() && Game().AllStopped() &&
               Game().CurrentTurnState() == State::positioningToken;
      },
      60));
  const Vec2 striker = Game().Striker().object().position;
  // A tap on the striker without moving it ends the placing and leaves the shot to be aimed.
  session->Tap(Game().WorldOf(striker));
  session->Step(2);
  ASSERT_EQ(Game().CurrentTurnState(), State::ShootToken);
  // A pull of (4, -3) is 5 long, too short for a shot, so the state stays as it was.
  session->Tap(Game().WorldOf(striker + Vec2{4, -3}));
  session->Step(2);
  EXPECT_EQ(Game().CurrentTurnState(), State::ShootToken);
  // The striker goes opposite to the pull: down and to the left here, so both parts of its
  // velocity must be positive.
  session->Tap(Game().WorldOf(striker + Vec2{-30, -60}));
  session->Step(2);
  ASSERT_EQ(Game().CurrentTurnState(), State::waitingResult);
  const Vec2 velocity = Game().Striker().Physics().velocity;
  EXPECT_GT(velocity.y, 0);
  EXPECT_GT(velocity.x, 0);
}

// The bot against the computer: how long a match lasts, and that nothing leaves the board.
TEST_F(CarromMatch, MatchesEndInAFewMinutesAndNothingLeavesTheBoard) {
  constexpr int kMatches = 10;
  std::vector<float> lengths;
  int escaped = 0;
  ASSERT_TRUE(StartGame("Carrom"));
  for (int played = 0; played < kMatches && !HasFatalFailure(); ++played) {
    const float start = Time::Now();
    merivalo::Match match(*session, "Carrom");
    // The callback is a probe: it returns false each time, so it never stops the match early. The
    // instance is tested first because there may be no board when it is called.
    match.PlayUntil([&] {
      if (Carrom_Gamemanager::Instance && !AllOnBoard()) ++escaped;
      return false;
    });
    lengths.push_back(Time::Now() - start);
    match.Replay();
  }
  // Sorting puts the longest match last and the median in the middle; of ten matches it is the
  // upper of the two middle ones.
  std::ranges::sort(lengths);
  std::cout << "median " << lengths[lengths.size() / 2] << " s, longest " << lengths.back()
            << " s, frames with a token off the board " << escaped << "\n";
  EXPECT_EQ(escaped, 0);
  EXPECT_LT(lengths.back(), 600);
}

}  // namespace
}  // namespace merivalo::carrom
