/*
 * Start takes the saved order, or draws and saves a new one when ParseOrder turns the text down,
 * and then rearranges the buttons. The numbers are indices into _buttons, so a saved order keeps
 * its meaning only while that list does.
 */
#include "shell/menu/game_list_order.h"

#include <numeric>

#include <algorithm>
#include "engine/prefs/prefs.h"
#include "shell/layout/shuffle.h"
#include "shell/root/number_list.h"

namespace merivalo {
namespace {

// Nothing when the text is too short for `count` buttons or names one that is not there.
std::optional<std::vector<int>> ParseOrder(std::string_view text, int count) {
  if (std::ssize(text) < count) return std::nullopt;
  std::vector<int> order = SplitNumbers(text);
  // Two separators call for three numbers, as in "2#0#1"; a shorter result means that a piece was
  // not read.
  const bool all_read = std::ssize(order) > std::ranges::count(text, kNumberSeparator);
  const auto is_button = [count](int index) { return index >= 0 && index < count; };
  if (!all_read || !std::ranges::all_of(order, is_button)) return std::nullopt;
  return order;
}

std::vector<int> DrawNewOrder(int count) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  IListExtensions::MyShuffle(order);
  Prefs().SaveString(GameListOrder::kOrderKey, JoinNumbers(order));
  return order;
}

}  // namespace

void GameListOrder::Start() {
  const int count = static_cast<int>(_buttons.size());
  std::optional<std::vector<int>> order = ParseOrder(Prefs().GetString(kOrderKey), count);
  if (!order) order = DrawNewOrder(count);
  // Each button moves to the front in turn, so the order is walked backwards to leave its first
  // entry there.
  for (auto index = order->rbegin(); index != order->rend(); ++index) {
    _buttons[*index]->SetSiblingIndex(0);
  }
}

}  // namespace merivalo
