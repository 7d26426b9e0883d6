/*
 * Keeps the liquid of each bottle, decides what may be poured, and makes a starting mix.
 * MixBottles scrambles sorted bottles with moves that ignore colour, asks Solvable whether the
 * player's pours can sort the result, and starts over if not. The search runs on packed copies and
 * leaves the models as they were. LayersPoured and the packed Pour state the same rule in two
 * forms, so they must change together.
 */
#include "games/bottles/rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <unordered_set>

#include "engine/core/log.h"

namespace merivalo::bottles {

void BottleModel::Reset() {
  _completed = false;
  // The empty slots get the colour as well, so a slot counts only from _liquidLayers down. With
  // _size 0 all four hold _idx, yet HasContent is false.
  _liquidsRendIdx.fill(_idx);
  _liquidLayers = kLayers - std::clamp(_size, 0, kLayers);
}

void BottleModel::PourOutInmediatly() {
  if (!HasContent()) return;
  _liquidsRendIdx[_liquidLayers] = kEmpty;
  ++_liquidLayers;
}

bool BottleModel::PourIn(int color) {
  if (!HasRoom()) return false;
  --_liquidLayers;
  _liquidsRendIdx[_liquidLayers] = color;
  return CheckCompleted();
}

bool BottleModel::CheckCompleted() {
  _completed = std::ranges::all_of(_liquidsRendIdx,
                                   [this](int value) { return value == _liquidsRendIdx[0]; });
  return _completed;
}

int LayersPoured(const BottleModel& origin, const BottleModel& dest) {
  if (!origin.HasContent() || &origin == &dest) return 0;
  const int color = origin.TopColor();
  if (dest.HasContent() && dest.TopColor() != color) return 0;
  int run = 0;
  for (int slot = origin.LiquidLayers(); slot < kLayers && origin.Slot(slot) == color; ++slot)
    ++run;
  // With slots {-1, 2, 2, 5} the run of colour 2 is two layers; a destination with one free slot
  // takes just one. A full destination gives 0.
  return std::min(run, dest.LiquidLayers());
}

namespace {

void MixOnce(std::vector<BottleModel>& bottles, int base, int moves, Rng& rng) {
  for (int move = 0; move < moves; ++move) {
    int origin = 0;
    // Both draws must be able to end. The game's 24 layers in 32 slots see to that: an origin with
    // liquid has at most three free slots, so at least five are free elsewhere.
    do {
      origin = rng.Range(0, base);
    } while (!bottles[origin].HasContent());
    int target = 0;
    do {
      target = rng.Range(0, base);
    } while (target == origin || !bottles[target].HasRoom());
    // Read before the layer leaves, since TopColor would then give the one beneath.
    const int color = bottles[origin].TopColor();
    bottles[origin].PourOutInmediatly();
    bottles[target].PourInInmediatly(color);
  }
}

// A bottle packed in 16 bits: its count of layers above 3 bits a layer, bottom first. The order of
// the bottles does not matter to whether they can be sorted, so a position keeps them sorted, and
// equal positions are equal arrays.
using Tube = std::uint16_t;
// Solvable answers false for a longer list.
constexpr int kMaxTubes = 12;
struct Position {
  std::array<Tube, kMaxTubes> tubes{};
  bool operator==(const Position&) const = default;
};

struct PositionHash {
  size_t operator()(const Position& position) const {
    std::uint64_t hash = 0;
    for (const Tube tube : position.tubes) hash = (hash ^ tube) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(hash ^ hash >> 29);
  }
};

constexpr int Count(Tube tube) { return tube >> 12; }
constexpr int Layer(Tube tube, int layer) { return tube >> (3 * layer) & 7; }
// Needs a tube that is not empty, or the shift would be negative.
constexpr int Top(Tube tube) { return Layer(tube, Count(tube) - 1); }

// Slots {-1, 2, 0, 1} hold 1, 0, 2 from the bottom: 1 + (0 << 3) + (2 << 6) = 129, and the count 3
// << 12 makes 12417. Colours must fit in 3 bits, and kEmpty is never packed.
Tube Pack(const BottleModel& bottle) {
  Tube tube = 0;
  int count = 0;
  for (int slot = kLayers - 1; slot >= bottle.LiquidLayers(); --slot, ++count)
    tube |= static_cast<Tube>((bottle.Slot(slot) & 7) << (3 * count));
  return static_cast<Tube>(tube | count << 12);
}

bool Sorted(const Position& position, int tubes) {
  for (int i = 0; i < tubes; ++i) {
    const Tube tube = position.tubes[i];
    if (Count(tube) == 0) continue;
    if (Count(tube) != kLayers) return false;
    for (int layer = 1; layer < kLayers; ++layer)
      if (Layer(tube, layer) != Layer(tube, 0)) return false;
  }
  return true;
}

// Pours `from` into `to` by the player's rule; false when that is no move.
bool Pour(Tube& from, Tube& to) {
  if (Count(from) == 0 || Count(to) == kLayers) return false;
  const int colour = Top(from);
  if (Count(to) > 0 && Top(to) != colour) return false;
  // The count is tested first because Top cannot take an emptied tube.
  while (Count(from) > 0 && Top(from) == colour && Count(to) < kLayers) {
    const int below = Count(from) - 1;
    // The mask drops the top layer: 12417 has two layers below it, so 12417 & 63 = 1, and with the
    // new count it becomes 8193.
    from = static_cast<Tube>((from & ((1 << (3 * below)) - 1)) | below << 12);
    const int above = Count(to);
    to = static_cast<Tube>(((to & 0xFFF) | colour << (3 * above)) | (above + 1) << 12);
  }
  return true;
}

}  // namespace

bool Solvable(const std::vector<BottleModel>& bottles) {
  const int tubes = static_cast<int>(bottles.size());
  if (tubes > kMaxTubes) return false;
  Position start;
  for (int i = 0; i < tubes; ++i) start.tubes[i] = Pack(bottles[i]);
  // Sorts just the tubes in use. Sorting the whole array would bring the unused zeros to the
  // front, and Sorted would then miss tubes at the end.
  std::sort(start.tubes.begin(), start.tubes.begin() + tubes);
  std::unordered_set<Position, PositionHash> seen{start};
  std::deque<Position> pending{start};
  while (!pending.empty()) {
    const Position position = pending.front();
    pending.pop_front();
    if (Sorted(position, tubes)) return true;
    for (int from = 0; from < tubes; ++from) {
      for (int to = 0; to < tubes; ++to) {
        if (to == from) continue;
        Position next = position;
        if (!Pour(next.tubes[from], next.tubes[to])) continue;
        std::sort(next.tubes.begin(), next.tubes.begin() + tubes);
        // Marked as seen when found, not when taken up, so no position is queued twice.
        if (!seen.insert(next).second) continue;
        if (std::ssize(seen) > kSearchStates) {
          LogWarning("Bottles: gave up on a mix after {} positions", kSearchStates);
          return false;
        }
        pending.push_back(next);
      }
    }
  }
  return false;
}

void MixBottles(std::vector<BottleModel>& bottles, int moves, Rng& rng) {
  const int base = std::min<int>(kBaseBottles, static_cast<int>(bottles.size()));
  const std::vector<BottleModel> sorted = bottles;
  for (int tries = 1;; ++tries) {
    MixOnce(bottles, base, moves, rng);
    // Extra bottles are left out, so the mix can be sorted without them.
    const std::vector<BottleModel> board(bottles.begin(), bottles.begin() + base);
    if (Solvable(board)) return;
    // The last mix stays on the board even though the search did not solve it.
    if (tries == kMixTries) {
      LogWarning("Bottles: no mix of {} moves that can be sorted in {} tries", moves, tries);
      return;
    }
    bottles = sorted;
  }
}

bool MovementsAvailable(const std::vector<const BottleModel*>& bottles) {
  for (const BottleModel* a : bottles) {
    if (!a->HasContent()) continue;
    for (const BottleModel* b : bottles) {
      // Room in either one is enough, as the pour may go either way; two full bottles with the
      // same top offer no move.
      if (a != b && b->TopColor() == a->TopColor() && (a->HasRoom() || b->HasRoom())) return true;
    }
  }
  return std::ranges::any_of(bottles,
                             [](const BottleModel* bottle) { return !bottle->HasContent(); });
}

}  // namespace merivalo::bottles
