/*
 * Finds a full solution to the liquid puzzle by searching copies of the bottle models, then plays
 * it back one pour per move. The stored plan holds only for the board it was computed from, so an
 * undo or an answer to the no-moves window discards it and a later move searches afresh. Search
 * works with positions in the list of shown bottles, and Plan translates them before Move looks up
 * the bottles to tap.
 */
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "driver/bot.h"
#include "games/bottles/bottle_view.h"
#include "games/bottles/controller.h"

namespace merivalo::bottles {
namespace {

using State = std::vector<BottleModel>;
// Inside Search both numbers are positions in the State; Plan rewrites them as the game's own
// bottle indices.
struct Pour {
  int from = 0;
  int to = 0;
};

// LiquidLayers() is the number of empty slots above the liquid. Those slots get the letter after
// the colours' own, so an empty slot never reads as a colour. The order of the bottles is part of
// the key: the same contents in swapped bottles count as another state.
std::string KeyOf(const State& state) {
  std::string key;
  for (const BottleModel& bottle : state) {
    for (int slot = 0; slot < kLayers; ++slot) {
      key += static_cast<char>('a' + (slot < bottle.LiquidLayers() ? kColours : bottle.Slot(slot)));
    }
    key += '|';
  }
  return key;
}

// Each bottle must be empty, or full to the top with one colour. A colour split over two
// part-filled bottles does not count as sorted.
bool Sorted(const State& state) {
  for (const BottleModel& bottle : state) {
    if (!bottle.HasContent()) continue;
    for (int slot = bottle.LiquidLayers(); slot < kLayers; ++slot) {
      if (bottle.Slot(slot) != bottle.TopColor() || bottle.LiquidLayers() != 0) return false;
    }
  }
  return true;
}

// Depth first, never into a state seen before; a pour moves the whole run that fits.
bool Search(State& state, std::set<std::string>& seen, std::vector<Pour>& plan, int budget) {
  if (Sorted(state)) return true;
  // The first limit bounds the depth of recursion, the second the work of the whole search: seen
  // never shrinks, so once it passes the budget every pending call gives up too.
  if (plan.size() > 200 || static_cast<int>(seen.size()) > budget) return false;
  for (int from = 0; from < static_cast<int>(state.size()); ++from) {
    for (int to = 0; to < static_cast<int>(state.size()); ++to) {
      const int layers = LayersPoured(state[from], state[to]);
      // Pouring a whole one-colour bottle into an empty one gains nothing.
      if (layers == 0 ||
          (!state[to].HasContent() && state[from].LiquidLayers() + layers == kLayers)) {
        continue;
      }
      State next = state;
      for (int layer = 0; layer < layers; ++layer) {
        // The colour has to be read before the layer leaves, since pouring out changes what is on
        // top.
        const int color = next[from].TopColor();
        next[from].PourOutInmediatly();
        next[to].PourInInmediatly(color);
      }
      if (!seen.insert(KeyOf(next)).second) continue;
      plan.push_back({from, to});
      // The swap makes the child the current state without another copy, and the second swap
      // restores the parent, which the loops go on reading. On success neither state nor plan is
      // rolled back, so plan holds the whole path.
      std::swap(state, next);
      if (Search(state, seen, plan, budget)) return true;
      std::swap(state, next);
      plan.pop_back();
    }
  }
  return false;
}

// Solves the board as it stands and pours by the plan, one tap on each bottle; now and then it
// takes a pour back first. Where it finds no way, it asks for an extra bottle.
class BottlesBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Bottles_Gamemanager& game = *Bottles_Gamemanager::instance;
    if (game.NoMovesShown()) {
      session.TapWhenReady(game.AdditionalBottles() < Bottles_Gamemanager::_maxAdditionalBottles
                               ? "NoMovesBottle"
                               : "NoMovesUndo");
      plan_.reset();
      return;
    }
    if (!game.CanChoose() || game.Busy()) return;
    if (game.Moves() > 0 && rng.Chance(0.02f)) {
      session.Tap("Undo");
      plan_.reset();
      return;
    }
    if (!plan_ || plan_->empty()) plan_ = Plan(game);
    // No plan means that the search failed or hit its budget; an empty one means that nothing is
    // left to pour.
    if (!plan_ || plan_->empty()) {
      if (session.CanTap("AddBottle")) session.Tap("AddBottle");
      return;
    }
    // Copied, because the erase would leave a reference to the front dangling.
    const Pour pour = plan_->front();
    plan_->erase(plan_->begin());
    const auto& bottles = game.Bottles();
    // A source that is already chosen is not tapped again; only the target remains.
    if (game.Origin() != bottles[pour.from]) session.Tap(bottles[pour.from]->object());
    session.Tap(bottles[pour.to]->object());
  }

  bool MidMatch() override {
    const auto& game = Bottles_Gamemanager::instance;
    return game->CanChoose() && game->Moves() >= 4;
  }

 private:
  static std::optional<std::vector<Pour>> Plan(const Bottles_Gamemanager& game) {
    State state;
    std::vector<int> indices;
    for (const Bottle* bottle : game.ShownBottles()) {
      state.push_back(bottle->Model());
      indices.push_back(bottle->Idx());
    }
    // The starting state counts as seen, so no path leads back to it.
    std::set<std::string> seen{KeyOf(state)};
    std::vector<Pour> plan;
    if (!Search(state, seen, plan, 200'000)) return std::nullopt;
    // If the shown bottles have indices 0, 2 and 5, the pour {1, 2} becomes {2, 5}.
    for (Pour& pour : plan) pour = {indices[pour.from], indices[pour.to]};
    return plan;
  }

  std::optional<std::vector<Pour>> plan_;
};

const BotFor<BottlesBot> kRegistered("Bottles");

}  // namespace
}  // namespace merivalo::bottles
