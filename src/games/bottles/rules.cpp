#include "games/bottles/rules.h"

#include <algorithm>

namespace merivalo::bottles {

void BottleModel::Reset() {
  _completed = false;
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
  return std::min(run, dest.LiquidLayers());
}

void MixBottles(std::vector<BottleModel>& bottles, int moves, Rng& rng) {
  const int base = std::min<int>(kBaseBottles, static_cast<int>(bottles.size()));
  for (int move = 0; move < moves; ++move) {
    int origin = 0;
    do {
      origin = rng.Range(0, base);
    } while (!bottles[origin].HasContent());
    int target = 0;
    do {
      target = rng.Range(0, base);
    } while (target == origin || !bottles[target].HasRoom());
    const int color = bottles[origin].TopColor();
    bottles[origin].PourOutInmediatly();
    bottles[target].PourInInmediatly(color);
  }
}

bool MovementsAvailable(const std::vector<const BottleModel*>& bottles) {
  for (const BottleModel* a : bottles) {
    if (!a->HasContent()) continue;
    for (const BottleModel* b : bottles) {
      if (a != b && b->TopColor() == a->TopColor() && (a->HasRoom() || b->HasRoom())) return true;
    }
  }
  return std::ranges::any_of(bottles,
                             [](const BottleModel* bottle) { return !bottle->HasContent(); });
}

}  // namespace merivalo::bottles
