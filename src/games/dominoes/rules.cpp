/*
 * Builds the line of tiles, deals and scores rounds, and plays whole matches with no drawing
 * involved. Match::StartRound shuffles and deals, Moves lists what the mover may lay, and Apply
 * lays a tile through PieceStructure::AddPiece, draws, passes or ends the round. AddPiece hands
 * the tile to LayInRow or LayInRun by the branch's current direction; these place it against the
 * branch's last tile and decide where the branch turns, so tiles must be added in the order of
 * play. The line winds like a snake from a first tile at the origin, branch 0 upwards and branch 1
 * downwards.
 */
#include "games/dominoes/rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace merivalo::dominoes {
namespace {

using enum DO_BranchDirection;
using Side = DO_Positions;

// A row is full once less than this is left of its width.
constexpr float kRowSlack = 250;
// A run turns into a row once it has climbed this far from the last row.
constexpr float kRunHeight = 250;

bool IsHorizontal(DO_BranchDirection direction) { return direction == LEFT || direction == RIGHT; }

// Meant for LEFT and RIGHT alone, the values that branchNextDirections holds; UP or DOWN would
// come out as LEFT.
DO_BranchDirection Flipped(DO_BranchDirection direction) {
  return direction == LEFT ? RIGHT : LEFT;
}

void Turn(DO_Piece& tile, DO_Positions side, int value) {
  tile.rotation = RotationFor(tile.values_, side, value);
  tile.orientation_ = OrientationFor(side);
}

void Widen(DO_OccupationRect& box, bool& any, const DO_Piece& tile) {
  const Vec2 half = tile.HalfExtent();
  const DO_OccupationRect own{tile.position.x - half.x, tile.position.x + half.x,
                              tile.position.y - half.y, tile.position.y + half.y};
  // The first tile replaces the box instead of joining it, so that the box's initial values never
  // count as covered space.
  if (!any) {
    box = own;
    any = true;
    return;
  }
  box = {std::min(box.minX, own.minX), std::max(box.maxX, own.maxX), std::min(box.minY, own.minY),
         std::max(box.maxY, own.maxY)};
}

}  // namespace

int PipsOf(const Tiles& tiles) {
  return std::accumulate(tiles.begin(), tiles.end(), 0,
                         [](int sum, Tile tile) { return sum + PipsOf(tile); });
}

// Each pair comes once, lower half first, in ascending order. Match::Broken compares a sorted list
// with this one and depends on that order.
Tiles GenerateAllPieces() {
  Tiles set;
  for (int i = 0; i <= kTopPips; ++i) {
    for (int j = i; j <= kTopPips; ++j) set.push_back({i, j});
  }
  return set;
}

Deal DealOf(const Tiles& set) {
  const auto from = [&set](int first, int count) {
    return Tiles(set.begin() + first, set.begin() + std::min<int>(first + count, set.size()));
  };
  // The boneyard asks for a whole set's count, and the cut in `from` leaves it what remains. The
  // set must hold at least two hands, or the start of a range would lie past its end.
  return {from(0, kHandSize), from(kHandSize, kHandSize), from(2 * kHandSize, kSetSize)};
}

// Turns the half that shows `value` towards `side`. At 0 the first half is on top, and 90 brings
// it to the left: {2, 5} with its 5 to the LEFT gets -90. A value on neither half gives 0.
float RotationFor(Tile tile, DO_Positions side, int value) {
  const bool first = tile[0] == value;
  if (!first && tile[1] != value) return 0;
  switch (side) {
    case Side::LEFT:
      return first ? 90 : -90;
    case Side::TOP:
      return first ? 0 : 180;
    case Side::RIGHT:
      return first ? -90 : 90;
    case Side::BOT:
      return first ? 180 : 0;
  }
  return 0;
}

DO_DominoPieceOrientation OrientationFor(DO_Positions side) {
  return side == Side::LEFT || side == Side::RIGHT ? DO_DominoPieceOrientation::HORIZONTAL
                                                   : DO_DominoPieceOrientation::VERTICAL;
}

// A first end value of -1 means an empty line. When both ends show the same value, a tile that
// matches it fits BOTH: {3, 5} on a line open at 3 and 3.
DO_Branch PieceStructure::WherePlace(Tile tile) const {
  if (branchValues[0] == -1) return DO_Branch::FIRST;
  const bool left = tile[0] == branchValues[0] || tile[1] == branchValues[0];
  const bool right = tile[0] == branchValues[1] || tile[1] == branchValues[1];
  if (left && right) return DO_Branch::BOTH;
  if (right) return DO_Branch::RIGHT;
  if (left) return DO_Branch::LEFT;
  return DO_Branch::NONE;
}

// The tile must fit the branch, which is not checked here, and BOTH must be settled by the caller,
// since everything but FIRST and LEFT goes to the right. The returned reference may dangle once
// that branch gets another tile.
const DO_Piece& PieceStructure::AddPiece(Tile values, DO_Branch branch) {
  DO_Piece tile{.values_ = values, .isTraversed = IsDouble(values)};
  if (branch == DO_Branch::FIRST) {
    LayFirst(tile);
    return *first_;
  }
  const int b = branch == DO_Branch::LEFT ? 0 : 1;
  const DO_Piece end = EndOf(b);
  // Keeps the direction in which the tile was laid; the branch may turn below, and MarkOf later
  // needs both.
  tile.direction_ = branchDirections[b];
  if (IsHorizontal(branchDirections[b])) {
    LayInRow(tile, b, end);
  } else {
    LayInRun(tile, b, end);
  }
  // Only now may the open value change, because the layout above finds the matching half by the
  // old one. On an end of 4, {2, 4} leaves 2 open and {4, 6} leaves 6.
  if (tile.isTraversed) {
    branchValues[b] = values[0];
  } else {
    branchValues[b] = values[0] == branchValues[b] ? values[1] : values[0];
  }
  ++pieceAmount;
  return branches[b].back();
}

void PieceStructure::LayFirst(DO_Piece& tile) {
  const Tile v = tile.values_;
  // The first half points left, so that v[0] is open on branch 0 and v[1] on branch 1. A double
  // stands upright and offers the same value on both.
  Turn(tile, tile.isTraversed ? Side::TOP : Side::LEFT, v[0]);
  tile.position = {};
  first_ = tile;
  branches = {};
  branchValues = {v[0], v[1]};
  branchDirections = {LEFT, RIGHT};
  branchNextDirections = {RIGHT, LEFT};
  branchLastHorizontalYcoords = {0, 0};
  isFirstLineFilled = false;
  ++pieceAmount;
}

// The tables of a row: a double lies across it, any other tile turns its matching half back
// along the row.
void PieceStructure::LayInRow(DO_Piece& tile, int b, const DO_Piece& end) {
  // The side to which the branch leaves its row: up for branch 0, down for branch 1. The offsets
  // below fit tiles 200 long and 100 wide: two lying ones have centres 200 apart, a lying and a
  // standing one 150.
  const float s = b == 0 ? 1 : -1;
  const DO_BranchDirection dir = branchDirections[b];
  const float h = dir == LEFT ? -1 : 1;
  const Tile v = tile.values_;
  const int m = v[0] == branchValues[b] ? v[0] : v[1];
  const float P = end.position.x, Q = end.position.y;
  const bool full = isFirstLineFilled;

  if (tile.isTraversed) {
    Turn(tile, Side::TOP, v[0]);
    if (end.Horizontal()) {
      tile.position = {P + 150 * h, Q};
      // A double counts itself in the measure of the first row.
      branches[b].push_back(tile);
      if (full) branchLineOccupations[b] += 100;
      RowCheck(b);
    } else {
      // Beside the outer half of the standing tile that ended the run: from an end at (0, 350),
      // branch 0 going RIGHT puts the double at (100, 400).
      tile.position = {P + 100 * h, Q + 50 * s};
      branches[b].push_back(tile);
    }
    return;
  }

  Turn(tile, dir == LEFT ? Side::RIGHT : Side::LEFT, m);
  if (end.Horizontal() && end.isTraversed) {
    tile.position = {P + 200 * h, Q};
    // The double that ended the run already lies in the new row, so its height is the one from
    // which the next run is measured.
    branchLastHorizontalYcoords[b] = Q;
    branches[b].push_back(tile);
  } else if (!end.Horizontal() && !end.isTraversed) {
    const float y = Q + 50 * s;
    if (std::abs(y - branchLastHorizontalYcoords[b]) >= kRunHeight) {
      tile.position = {P + 150 * h, y};
    } else {
      tile.position = {P + 50 * h, Q + 150 * s};
    }
    branchLastHorizontalYcoords[b] = tile.position.y;
    branches[b].push_back(tile);
  } else {
    // After a lying tile, or a double across the row. The box is measured without this tile.
    tile.position = {P + (end.Horizontal() ? 200 : 150) * h, Q};
    if (full) branchLineOccupations[b] += 200;
    // The position is already set, so a turn found here bends the branch after this tile, not at
    // it.
    RowCheck(b);
    branches[b].push_back(tile);
  }
}

// The tables of a run: a double lies across it, any other tile turns its matching half back.
void PieceStructure::LayInRun(DO_Piece& tile, int b, const DO_Piece& end) {
  const float s = b == 0 ? 1 : -1;
  const DO_BranchDirection dir = branchDirections[b];
  // Shifts the run over the outer half of the last lying tile, the one with the open value. A row
  // that ran LEFT is followed by one to the RIGHT, hence -50.
  const float inward = branchNextDirections[b] == RIGHT ? -50 : 50;
  const Tile v = tile.values_;
  const int m = v[0] == branchValues[b] ? v[0] : v[1];
  const float P = end.position.x, Q = end.position.y;
  bool check = false;

  if (tile.isTraversed) {
    Turn(tile, Side::LEFT, v[0]);
    if (end.Horizontal()) {
      tile.position = {P + inward, Q + 100 * s};
    } else {
      tile.position = {P, Q + 150 * s};
      check = true;
    }
  } else {
    Turn(tile, dir == DOWN ? Side::TOP : Side::BOT, m);
    if (end.Horizontal() && !end.isTraversed) {
      tile.position = {P + inward, Q + 150 * s};
    } else if (end.Horizontal()) {
      tile.position = {P, Q + 150 * s};
      check = true;
    } else {
      tile.position = {P, Q + 200 * s};
      check = !end.isTraversed;
    }
  }
  branches[b].push_back(tile);
  // From a row at height 0 whose last tile lies at x -600, branch 0 stands tiles at (-650, 150)
  // and (-650, 350). The second passes 250, so the branch turns RIGHT and the next tile that is
  // not a double lies at (-500, 400).
  if (check && std::abs(tile.position.y - branchLastHorizontalYcoords[b]) >= kRunHeight) {
    branchDirections[b] = branchNextDirections[b];
  }
}

// Both branches share the first row, so it is measured by the box around the line, and when it is
// full both turn at once, whichever side grew. Each later row belongs to one branch and is
// measured by the lengths added up in LayInRow.
void PieceStructure::RowCheck(int b) {
  if (isFirstLineFilled) {
    if (MAX_WIDTH - branchLineOccupations[b] < kRowSlack) {
      branchDirections[b] = b == 0 ? UP : DOWN;
      // The row after the coming run goes back the other way, which keeps the snake within the
      // width.
      branchNextDirections[b] = Flipped(branchNextDirections[b]);
      branchLineOccupations[b] = 0;
    }
    return;
  }
  if (MAX_WIDTH - OccupationWith(nullptr).Width() < kRowSlack) {
    branchDirections = {UP, DOWN};
    branchNextDirections = {RIGHT, LEFT};
    branchLineOccupations = {0, 0};
    isFirstLineFilled = true;
  }
}

// Starts with the first tile, then follows the left branch outwards and the right branch outwards;
// it is not the order from one end to the other.
std::vector<DO_Piece> PieceStructure::Pieces() const {
  std::vector<DO_Piece> all;
  if (!first_) return all;
  all.push_back(*first_);
  for (const auto& branch : branches) all.insert(all.end(), branch.begin(), branch.end());
  return all;
}

// The first tile is the end of a branch that is still empty. The line must not be empty, as first_
// is dereferenced unchecked.
const DO_Piece& PieceStructure::EndOf(int branch) const {
  return branches[branch].empty() ? *first_ : branches[branch].back();
}

DO_OccupationRect PieceStructure::Occupation() const { return OccupationWith(nullptr); }

DO_OccupationRect PieceStructure::OccupationWith(const DO_Piece* extra) const {
  DO_OccupationRect box;
  bool any = false;
  if (first_) Widen(box, any, *first_);
  for (const auto& branch : branches) {
    for (const DO_Piece& tile : branch) Widen(box, any, tile);
  }
  if (extra) Widen(box, any, *extra);
  return box;
}

PieceStructure::Mark PieceStructure::MarkOf(DO_Branch branch) const {
  const int b = branch == DO_Branch::LEFT ? 0 : 1;
  const DO_Piece& end = EndOf(b);
  const DO_BranchDirection dir = branchDirections[b];
  Vec2 at = end.position;
  if (!branches[b].empty()) {
    // At a corner the mark moves from the tile's centre to its outer half, where the open value
    // is.
    if (!IsHorizontal(dir) && end.Horizontal() && !end.isTraversed) {
      at.x += end.direction_ == RIGHT ? 50 : -50;
    } else if (IsHorizontal(dir) && !end.Horizontal() && !end.isTraversed) {
      at.y += end.direction_ == UP ? 50 : -50;
    }
  }
  // Half the tile's length or width, plus 15, so that the mark's centre lies just beyond the edge.
  const float across = end.Horizontal() ? 115 : 65;
  const float along = end.Horizontal() ? 65 : 115;
  switch (dir) {
    case LEFT:
      at.x -= across;
      break;
    case UP:
      at.y += along;
      break;
    case RIGHT:
      at.x += across;
      break;
    case DOWN:
      at.y -= along;
      break;
  }
  return {at, !IsHorizontal(dir)};
}

ChainFit FitChain(const PieceStructure& line, Vec2 area, float max_scale) {
  if (line.Empty()) return {};
  const DO_OccupationRect box = line.Occupation();
  const float scale =
      std::clamp(std::min(area.x / box.Width(), area.y / box.Height()), 0.f, max_scale);
  // The offset brings the centre of the scaled box to the origin. A box 400 wide and 100 high
  // centred at x 100, in an area of 200 by 600, gets scale 0.5 and moves by -50.
  return {scale, Vec2{box.minX + box.Width() / 2, box.minY + box.Height() / 2} * -scale};
}

bool CanPlay(const Tiles& hand, const PieceStructure& line) {
  return std::ranges::any_of(hand, [&line](Tile tile) { return line.Fits(tile); });
}

namespace {

// The first tile is the best so far; a double beats a tile that is not one, a higher double a
// lower one, and a higher pip sum an equal or lower one among tiles that are not doubles.
Tile BestOf(const Tiles& hand) {
  // The hand must not be empty; YouStart rules that out first.
  Tile best = hand.front();
  for (const Tile tile : hand) {
    const bool better = IsDouble(tile) ? !IsDouble(best) || tile[0] > best[0]
                                       : !IsDouble(best) && PipsOf(tile) > PipsOf(best);
    if (better) best = tile;
  }
  return best;
}

}  // namespace

bool YouStart(const Tiles& player, const Tiles& computer) {
  if (player.empty() || computer.empty()) return computer.empty() && !player.empty();
  const Tile mine = BestOf(player), theirs = BestOf(computer);
  if (IsDouble(theirs)) return IsDouble(mine) && mine[0] > theirs[0];
  // On equal pip sums the computer starts: {2, 5} against {3, 4} is 7 to 7 and gives false.
  return IsDouble(mine) || PipsOf(mine) > PipsOf(theirs);
}

void Match::NewMatch(std::uint64_t seed) {
  // Seeded once a match, not once a round: later rounds go on from the same sequence, so they get
  // different deals.
  strong_ = Rng(seed);
  totals_ = {};
  StartRound();
}

void Match::StartRound() {
  Tiles set = GenerateAllPieces();
  StrongShuffle(set, strong_);
  Deal deal = DealOf(set);
  hands_ = {deal.player, deal.computer};
  boneyard_ = deal.boneyard;
  line_ = {};
  mover_ = YouStart(hands_[0], hands_[1]) ? 0 : 1;
}

std::vector<Match::Move> Match::Moves() const {
  std::vector<Move> moves;
  const Tiles& hand = hands_[mover_];
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    const DO_Branch where = line_.WherePlace(hand[i]);
    // One move for each end, so that AddPiece never receives BOTH from here.
    if (where == DO_Branch::BOTH) {
      moves.push_back({i, DO_Branch::LEFT});
      moves.push_back({i, DO_Branch::RIGHT});
    } else if (where != DO_Branch::NONE) {
      moves.push_back({i, where});
    }
  }
  return moves;
}

int Match::LegalMoveCount() const {
  if (Over()) return 0;
  const auto moves = Moves();
  // With no tile to lay there is still one forced step, a draw or a pass, for which Apply ignores
  // its argument.
  return moves.empty() ? 1 : static_cast<int>(moves.size());
}

void Match::Apply(int move) {
  const auto moves = Moves();
  Tiles& hand = HandOf(mover_);
  const int other = 1 - mover_;
  if (moves.empty()) {
    // Draws until a tile fits, or passes.
    if (mode_ == DO_GameMode::CLASSIC && !boneyard_.empty()) {
      // Draws one tile a call and keeps the mover, so the next call looks again whether a tile
      // fits.
      hand.push_back(boneyard_.back());
      boneyard_.pop_back();
      return;
    }
    if (!CanPlay(hands_[other], line_)) return EndRound();
    mover_ = other;
    return;
  }
  // The index counts in the Moves list of the current position; at() throws when it is out of
  // range.
  const Move chosen = moves.at(move);
  line_.AddPiece(hand[chosen.tile], chosen.branch);
  hand.erase(hand.begin() + chosen.tile);
  if (hand.empty()) return EndRound();
  // The turn passes only to a side that can lay or draw. Otherwise the mover goes on while a tile
  // fits, and the round ends when neither side can continue.
  if (CanPlay(hands_[other], line_) || (mode_ == DO_GameMode::CLASSIC && !boneyard_.empty())) {
    mover_ = other;
  } else if (!CanPlay(hand, line_)) {
    EndRound();
  }
}

void Match::EndRound() {
  // Each side scores the pips left in the other's hand, also in a blocked round: with 12 left
  // against 30, the first side gets 30 and the second 12.
  totals_[0] += PipsOf(hands_[1]);
  totals_[1] += PipsOf(hands_[0]);
  if (!Over()) StartRound();
}

bool Match::Over() const { return totals_[0] >= target_ || totals_[1] >= target_; }

int Match::Winner() const {
  // Both totals can grow in one round, so a finished match may still be a tie, which gives -1 like
  // an unfinished one.
  if (!Over() || totals_[0] == totals_[1]) return -1;
  return totals_[0] > totals_[1] ? 0 : 1;
}

std::string Match::Broken() const {
  Tiles all = boneyard_;
  for (const Tiles& hand : hands_) all.insert(all.end(), hand.begin(), hand.end());
  for (const DO_Piece& laid : line_.Pieces()) all.push_back(laid.values_);
  std::ranges::sort(all);
  return all == GenerateAllPieces() ? "" : "a tile is lost or doubled";
}

std::string Match::Position() const {
  // Reads the halves as two digits in base kTopPips + 1, which gives every tile its own number.
  const auto code = [](Tile tile) { return tile[0] * (kTopPips + 1) + tile[1]; };
  std::string text = CodesOf(hands_[0], code) + " | " + CodesOf(hands_[1], code) + " | " +
                     CodesOf(boneyard_, code) + " | ";
  for (const DO_Piece& piece : line_.Pieces()) text += CodesOf(piece.values_) + ' ';
  return text + "totals " + std::to_string(totals_[0]) + ' ' + std::to_string(totals_[1]) +
         " to move " + std::to_string(mover_);
}

}  // namespace merivalo::dominoes
