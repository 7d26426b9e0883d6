/*
 * Holds the whole race without any drawing or timing. Land works out a throw from the table of
 * squares, Race applies it to the seat whose turn it is, and Match plays a Race from a seed with
 * its own generator. Race::Face must be asked before Race::Throw, since a throw moves the token
 * and may pass the turn.
 */
#include "games/snakes_and_ladders/rules.h"

namespace merivalo::snakes_and_ladders {
namespace {

struct Jump {
  int from;
  int to;
};

// By square number.
constexpr Jump kLadders[] = {{4, 14},  {9, 31},  {20, 38}, {28, 84},
                             {40, 59}, {51, 67}, {63, 81}, {71, 91}};
constexpr Jump kSnakes[] = {{17, 7},  {54, 34}, {62, 19}, {64, 60},
                            {87, 24}, {93, 73}, {95, 75}, {99, 78}};

std::array<SS_Square, kSquares> MakeSquares() {
  std::array<SS_Square, kSquares> squares{};
  for (int index = 0; index < kSquares; ++index) squares[index].squareNumber = index + 1;
  // No square starts two jumps, or the later table would overwrite the earlier, and no jump ends
  // where another starts, as Land follows only one.
  for (const auto& [from, to] : kLadders) squares[from - 1] = {SS_SquareType::Stair, from, to};
  for (const auto& [from, to] : kSnakes) squares[from - 1] = {SS_SquareType::Snake, from, to};
  squares[kFinish].squareType = SS_SquareType::Finish;
  return squares;
}

}  // namespace

const std::array<SS_Square, kSquares>& Squares() {
  static const std::array<SS_Square, kSquares> squares = MakeSquares();
  return squares;
}

Cell CellOf(int index) {
  const int row = index / kSide;
  const int along = index % kSide;
  // Odd rows run backwards: index 13 is row 1, 3 along, so column 9 - 3 = 6.
  return {row % 2 == 0 ? along : kSide - 1 - along, row};
}

int BiasedFace(int face, bool human, int position, Rng& rng) {
  if (human) {
    // Half of the low throws become 4 to 6, which raises the chance of those from 1/2 to 3/4. The
    // generator is drawn from only once the other tests hold, so their order matters to a seeded
    // match.
    if (face <= 3 && position <= kHelpedUpTo && rng.Range(0, 2) == 0) return rng.Range(4, 7);
    return face;
  }
  if (face == 6 && rng.Range(0, 2) == 0) return rng.Range(1, 4);
  return face;
}

Landing Land(int position, int face) {
  // The last square needs an exact throw: from index 96 a 3 wins and a 4 is lost. This also keeps
  // the lookup below inside the table.
  if (kSquares - 1 - position < face)
    return {.reached = position, .after_jump = position, .lost = true};
  Landing landing{.stepped = face, .reached = position + face};
  const int target = Squares()[landing.reached].whereToGo;
  landing.after_jump = target > 0 ? target - 1 : landing.reached;
  return landing;
}

void Race::Begin(int first_seat) {
  positions_ = {};
  turn_ = first_seat;
  winner_ = -1;
}

int Race::Face(int thrown, Rng& rng) const {
  return BiasedFace(thrown, turn_ == kHumanSeat, positions_[turn_], rng);
}

Landing Race::Throw(int face) {
  const Landing landing = Land(positions_[turn_], face);
  positions_[turn_] = landing.after_jump;
  if (positions_[turn_] == kFinish) {
    winner_ = turn_;
  } else {
    // On a win the turn stays with the winner instead.
    turn_ = 1 - turn_;
  }
  return landing;
}

void Match::NewMatch(std::uint64_t seed) {
  rng_ = Rng(seed);
  race_.Begin(rng_.Range(0, 2) == 0 ? kHumanSeat : kComputerSeat);
}

// The thrown face is drawn first, and Face may then draw again from the same generator.
void Match::Apply(int /*move*/) { race_.Throw(race_.Face(rng_.Range(1, 7), rng_)); }

// Holds between throws; an empty string means that no rule is broken.
std::string Match::Broken() const {
  for (const int seat : {kHumanSeat, kComputerSeat}) {
    const int at = race_.PositionOf(seat);
    if (at < 0 || at > kFinish) return "a token off the board";
    if (Squares()[at].whereToGo != 0) return "a token left at the foot of a ladder or snake";
  }
  if (race_.Over() && race_.PositionOf(race_.Winner()) != kFinish)
    return "a winner short of the end";
  return {};
}

std::string Match::Position() const {
  return std::to_string(race_.PositionOf(kHumanSeat)) + ' ' +
         std::to_string(race_.PositionOf(kComputerSeat)) + " to throw " +
         std::to_string(race_.Turn());
}

}  // namespace merivalo::snakes_and_ladders
