#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "games/bottles/rules.h"
#include "games/common/solo_play.h"

namespace merivalo {
namespace {

using namespace bottles;

// The bottles that a match can show: the board and the extra ones that an advertisement adds.
constexpr int kExtraBottles = 2;
constexpr int kShortMix = 25;
constexpr int kLongMix = 75;

// A bottle's layers, bottom first.
using Layers = std::vector<int>;

Layers LayersOf(const BottleModel& bottle) {
  Layers layers;
  for (int slot = kLayers - 1; slot >= bottle.LiquidLayers(); --slot) {
    layers.push_back(bottle.Slot(slot));
  }
  return layers;
}

bool Sorted(const std::vector<Layers>& bottles) {
  return std::ranges::all_of(bottles, [](const Layers& layers) {
    return layers.empty() ||
           (std::ssize(layers) == kLayers && std::ranges::count(layers, layers.front()) == kLayers);
  });
}

// A search of its own, depth first, that knows only how a pour goes: whether the mix can be sorted
// again. It gives up after `budget` positions.
class Sorter {
 public:
  explicit Sorter(int budget) : budget_(budget) {}

  bool Solves(std::vector<Layers> bottles) {
    if (Sorted(bottles)) return true;
    std::vector<Layers> key = bottles;
    std::ranges::sort(key);
    if (std::ssize(seen_) >= budget_ || !seen_.insert(key).second) return false;
    for (size_t from = 0; from < bottles.size(); ++from) {
      for (size_t to = 0; to < bottles.size(); ++to) {
        Layers& origin = bottles[from];
        Layers& dest = bottles[to];
        if (from == to || origin.empty() || std::ssize(dest) == kLayers) continue;
        if (!dest.empty() && dest.back() != origin.back()) continue;
        std::vector<Layers> next = bottles;
        while (!next[from].empty() && next[from].back() == origin.back() &&
               std::ssize(next[to]) < kLayers) {
          next[to].push_back(next[from].back());
          next[from].pop_back();
        }
        if (Solves(std::move(next))) return true;
      }
    }
    return false;
  }

  bool GaveUp() const { return std::ssize(seen_) >= budget_; }

 private:
  int budget_;
  std::set<std::vector<Layers>> seen_;
};

// Pours by the player's rule, their undo, and the extra bottles. Every colour keeps its four
// layers, every mix can be sorted with the bottles on the board, and the level is won exactly when
// each bottle is full of one colour or empty.
class Bottles : public SoloPlay {
 public:
  void NewMatch(Rng& rng) override {
    std::vector<BottleModel> board;
    for (int i = 0; i < kBaseBottles; ++i) board.emplace_back(i, i < kColours ? kLayers : 0);
    MixBottles(board, rng.Chance(0.3f) ? kShortMix : kLongMix, rng);
    bottles_ = board;
    for (int i = kBaseBottles; i < kBaseBottles + kExtraBottles; ++i) bottles_.emplace_back(i, 0);
    shown_ = kBaseBottles;
    undo_.clear();
    std::vector<Layers> layers;
    for (const BottleModel& bottle : board) layers.push_back(LayersOf(bottle));
    Sorter sorter(500'000);
    if (!sorter.Solves(layers)) {
      sortable_ = sorter.GaveUp() ? "a mix too long to check" : "a mix that cannot be sorted";
    } else {
      sortable_.clear();
    }
    // As the game does once the mix is shown.
    for (BottleModel& bottle : bottles_) bottle.CheckCompleted();
  }

  int MoveCount() const override {
    return static_cast<int>(Pours().size()) + (undo_.empty() ? 0 : 1) +
           (shown_ < std::ssize(bottles_) ? 1 : 0);
  }

  std::string Apply(int move, Rng&) override {
    const std::vector<Pour> pours = Pours();
    if (move < std::ssize(pours)) {
      const Pour pour = pours[move];
      for (int layer = 0; layer < pour.layers; ++layer) {
        const int colour = bottles_[pour.from].TopColor();
        bottles_[pour.from].PourOut();
        bottles_[pour.to].PourIn(colour);
      }
      undo_.push_back(pour);
    } else if (move == std::ssize(pours) && !undo_.empty()) {
      // The layers go back whatever their colour, as they came.
      const Pour pour = undo_.back();
      undo_.pop_back();
      for (int layer = 0; layer < pour.layers; ++layer) {
        const int colour = bottles_[pour.to].TopColor();
        bottles_[pour.to].PourOut();
        bottles_[pour.from].PourIn(colour);
      }
    } else {
      ++shown_;
    }
    return Sorted(Shown()) == Over() ? ""
           : Over()                  ? "won with a bottle still mixed"
                                     : "sorted but not won";
  }

  // The game's own test for the win.
  bool Over() const override {
    return std::all_of(bottles_.begin(), bottles_.begin() + shown_,
                       [](const BottleModel& bottle) { return bottle.IsCompleted(); });
  }

  std::string Broken() const override {
    if (!sortable_.empty()) return sortable_;
    std::vector<int> counts(kColours);
    for (const Layers& layers : Shown()) {
      for (const int colour : layers) {
        if (colour < 0 || colour >= kColours) return fmt::format("a layer of colour {}", colour);
        ++counts[colour];
      }
    }
    for (int colour = 0; colour < kColours; ++colour) {
      if (counts[colour] != kLayers) {
        return fmt::format("{} layers of colour {}", counts[colour], colour);
      }
    }
    return {};
  }

 private:
  struct Pour {
    int from = 0;
    int to = 0;
    int layers = 0;
  };

  std::vector<Pour> Pours() const {
    std::vector<Pour> pours;
    for (int from = 0; from < shown_; ++from) {
      for (int to = 0; to < shown_; ++to) {
        const int layers = LayersPoured(bottles_[from], bottles_[to]);
        if (layers > 0) pours.push_back({from, to, layers});
      }
    }
    return pours;
  }

  std::vector<Layers> Shown() const {
    std::vector<Layers> shown;
    for (int i = 0; i < shown_; ++i) shown.push_back(LayersOf(bottles_[i]));
    return shown;
  }

  std::vector<BottleModel> bottles_;
  int shown_ = 0;
  std::vector<Pour> undo_;
  std::string sortable_;
};

}  // namespace

std::unique_ptr<SoloPlay> BottlesPlay() { return std::make_unique<Bottles>(); }

}  // namespace merivalo
