#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace merivalo::carrom {

// The owner of a token: 0 the human's orange ones, 1 the computer's blue ones.
enum class TokenColor { Orange = 0, Blue = 1, Queen = 2, Striker = 3 };

// The board in its own units: 336 across, the origin in the middle, y up.
inline constexpr float kHalf = 168;
inline constexpr float kTokenRadius = 10;
inline constexpr float kStrikerRadius = 13;
inline constexpr float kPocketRadius = 20;
inline constexpr float kBaseline = 124;
inline constexpr float kBaselineHalf = 84;
inline constexpr int kTokensEach = 9;

// Where the tokens start: the queen in the middle, the others in two rings about her.
struct StartPlace {
  TokenColor color;
  Vec2 at;
};
std::vector<StartPlace> StartingLayout();

// The four pockets' middles.
std::vector<Vec2> Pockets();

// The striker's place on a baseline for a pointer at `x`.
Vec2 OnBaseline(float x, bool human);

// The impulse of a shot: from the release point through the striker, in proportion to the pull,
// but never so strong that a body could leave the board.
Vec2 ShotImpulse(Vec2 striker, Vec2 aim, float strength, float limit);

// What a pocketed token did to the score.
enum class Pot { kPoint, kCover, kQueenScored, kQueenFoul, kStrikerFoul };

// The points of a match and the queen's fate, apart from the board. Points may go below 0.
class Tally {
 public:
  int Points(int player) const { return points_.at(player); }
  // -1, or the player whose pocketed queen waits for its cover.
  int QueenWaiting() const { return _scoredQueen; }
  bool QueenCovered() const { return _queenCovered; }

  // A token of `owner` went down on `shooter`'s shot. While the shooter's queen waits, their own
  // token covers it (+3) and the other side's loses it; either way the token itself scores nothing.
  Pot Token(int owner, int shooter);
  // The queen counts (+1, and waits for its cover) only for a side with points: at exactly 0 it is
  // a foul.
  Pot Queen(int shooter);
  // The striker went down: -1.
  Pot Striker(int shooter);
  // The queen is lost: -1.
  void QueenFoul(int shooter);

  struct ShotEnd {
    bool again = false;
    // The shooter's queen went uncovered and is lost.
    bool queen_lost = false;
  };
  // The shot is over: the shooter goes again after an own token or the queen, unless the striker
  // went down too.
  ShotEnd EndShot(int shooter);

  struct Completion {
    bool over = false;
    // The sides that get a token back, at a point's cost.
    std::array<bool, 2> refill{};
  };
  // With the tokens left on each side. Until the queen is covered, a side that has cleared its
  // tokens gets one back; once it is, a cleared side ends the match. Each side is tested on its
  // own.
  Completion Check(int orange, int blue);

 private:
  std::array<int, 2> points_{};
  bool _scored = false;
  bool _whiteScored = false;
  int _scoredQueen = -1;
  bool _queenCovered = false;
};

}  // namespace merivalo::carrom
