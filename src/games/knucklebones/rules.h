#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "games/common/turn_rules.h"

namespace merivalo::knucklebones {

// The number of pips on a die, 1 to 6; 0 for a free place.
struct Face {
  int pips = 0;

  bool operator==(const Face&) const = default;
};

// A die's face as the die counts its sides, 0 to 5. The two are never mixed up: a FaceIndex
// becomes a Face only through FaceOf.
struct FaceIndex {
  int index = 0;

  bool operator==(const FaceIndex&) const = default;
};

constexpr Face FaceOf(FaceIndex side) { return {side.index + 1}; }

inline constexpr int kPlaces = 3;
inline constexpr int kColumns = 3;

// Three places of one side, in the order in which they fill.
class DiceColumn {
 public:
  Face At(int place) const { return places_[place]; }
  bool PositionAvailable() const { return FirstFree() >= 0; }
  // The first free place in filling order, or -1.
  int FirstFree() const;
  int Count(Face face) const;

  // Each face adds pips × count × count.
  int ColumnValue() const;
  // What one more die of `side` would add.
  int CalculateValueAdditional(FaceIndex side) const;
  // What the column would lose without its dice of `side`.
  int CalculateValueRemove(FaceIndex side) const;

  // Puts a die in the first free place and returns it.
  int Place(Face face);
  // Frees every place that holds `face`, and returns them; the others stay where they are.
  std::vector<int> DestroyDices(Face face);
  // Three dice of one face.
  bool CheckTriples() const;
  bool Full() const { return !PositionAvailable(); }

  bool operator==(const DiceColumn&) const = default;

 private:
  std::array<Face, kPlaces> places_{};
};

using DiceBoard = std::array<DiceColumn, kColumns>;

int BoardValue(const DiceBoard& board);
bool BoardFull(const DiceBoard& board);
bool HasTriple(const DiceBoard& board);

// The computer's column for a die of `side`: its own gain plus what the human loses, the best at
// random among equals. `valid` lists the columns with room, in index order.
int GetTargetColumn(const DiceBoard& own, const DiceBoard& opponent, const std::vector<int>& valid,
                    FaceIndex side, Rng& rng);

// A match from outside: the human (seat 0) places first; a move is a column with room, for the die
// that the match rolled from its seed.
class Match : public TurnRules {
 public:
  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override { return over_; }
  int Winner() const override;
  std::string Broken() const override;
  std::string Position() const override;

 private:
  std::vector<int> Valid() const;

  Rng rng_{0};
  DiceBoard boards_[2];
  int mover_ = 0;
  FaceIndex die_;
  bool over_ = false;
};

}  // namespace merivalo::knucklebones
