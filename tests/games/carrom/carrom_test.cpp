#include <algorithm>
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
  EXPECT_EQ(OnBaseline(500, true), (Vec2{kBaselineHalf, -kBaseline}));
  EXPECT_EQ(OnBaseline(-3, false), (Vec2{-3, kBaseline}));
  EXPECT_EQ(ShotImpulse({0, 0}, {0, 10}, 9, 1000), (Vec2{0, 90}));
  EXPECT_EQ(ShotImpulse({0, 0}, {0, 500}, 9, 1000), (Vec2{0, 1000}));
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

class CarromMatch : public ChallengeTest {
 protected:
  static Carrom_Gamemanager& Game() { return *Carrom_Gamemanager::Instance; }
  // Every token lies on the board.
  static bool AllOnBoard() {
    for (const TokenColor color : {TokenColor::Orange, TokenColor::Blue, TokenColor::Queen}) {
      for (const RegularToken* token : Game().Tokens(color)) {
        const Vec2 at = token->object().position;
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
  ASSERT_TRUE(session->WaitUntil([&] { return Game().HumanToPlay() || shooting(); }, 60));
  if (!shooting()) {
    ASSERT_TRUE(session->WaitUntil([] { return Game().AllStopped(); }));
    const Vec2 striker = Game().WorldOf(Game().Striker().object().position);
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

// The bot against the computer: how long a match lasts, and that nothing leaves the board.
TEST_F(CarromMatch, MatchesEndInAFewMinutesAndNothingLeavesTheBoard) {
  constexpr int kMatches = 10;
  std::vector<float> lengths;
  int escaped = 0;
  ASSERT_TRUE(StartGame("Carrom"));
  for (int played = 0; played < kMatches && !HasFatalFailure(); ++played) {
    const float start = Time::Now();
    merivalo::Match match(*session, "Carrom");
    match.PlayUntil([&] {
      if (Carrom_Gamemanager::Instance && !AllOnBoard()) ++escaped;
      return false;
    });
    lengths.push_back(Time::Now() - start);
    match.Replay();
  }
  std::ranges::sort(lengths);
  std::cout << "median " << lengths[lengths.size() / 2] << " s, longest " << lengths.back()
            << " s, frames with a token off the board " << escaped << "\n";
  EXPECT_EQ(escaped, 0);
  EXPECT_LT(lengths.back(), 600);
}

}  // namespace
}  // namespace merivalo::carrom
