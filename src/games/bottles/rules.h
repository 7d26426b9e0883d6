#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"

namespace merivalo::bottles {

inline constexpr int kLayers = 4;
inline constexpr int kEmpty = -1;
// Six bottles full of their own colour and two empty ones, before any extra bottle.
inline constexpr int kBaseBottles = 8;
inline constexpr int kColours = 6;

// The liquid of one bottle. Slot 0 is the top and slot 3 the bottom; the filled slots run from
// `_liquidLayers`, the count of empty ones, to the bottom.
class BottleModel {
 public:
  BottleModel(int idx, int size) : _idx(idx), _size(size) { Reset(); }

  int Idx() const { return _idx; }
  int LiquidLayers() const { return _liquidLayers; }
  int Slot(int slot) const { return _liquidsRendIdx[slot]; }
  // The colour of the top layer, or kEmpty.
  int TopColor() const { return HasContent() ? _liquidsRendIdx[_liquidLayers] : kEmpty; }
  bool HasContent() const { return _liquidLayers < kLayers; }
  bool HasRoom() const { return _liquidLayers > 0; }
  bool IsCompleted() const { return _completed || !HasContent(); }

  // Back to the sorted state: `_size` layers of its own colour.
  void Reset();
  void PourOutInmediatly();
  void PourInInmediatly(int color) { PourIn(color); }
  // Fills the next slot; true when that completes the bottle.
  bool PourIn(int color);
  void PourOut() { PourOutInmediatly(); }
  // All four slots hold one value.
  bool CheckCompleted();

  bool operator==(const BottleModel&) const = default;

 private:
  int _idx;
  int _size;
  int _liquidLayers = kLayers;
  std::array<int, kLayers> _liquidsRendIdx{};
  bool _completed = false;
};

// How many layers a pour from `origin` into `dest` moves: the top colour's run, as far as there is
// room. 0 when the colours differ or there is nothing to pour.
int LayersPoured(const BottleModel& origin, const BottleModel& dest);

// Mixes sorted bottles by `moves` single-layer moves among the first kBaseBottles, which ignore
// colour: each takes a layer from a bottle drawn at random that has one, to another that has room.
// A mix that those bottles cannot sort again by the player's pours is mixed anew from the sorted
// state, up to kMixTries times.
void MixBottles(std::vector<BottleModel>& bottles, int moves, Rng& rng);
inline constexpr int kMixTries = 50;

// Whether pours by the game's rule can bring every bottle to full of one colour or empty. The
// search stops after kSearchStates positions and then answers false.
bool Solvable(const std::vector<BottleModel>& bottles);
inline constexpr int kSearchStates = 200'000;

// Some bottle can pour into another of the same top colour, or some bottle is empty.
bool MovementsAvailable(const std::vector<const BottleModel*>& bottles);

}  // namespace merivalo::bottles
