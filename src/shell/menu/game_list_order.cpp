#include "shell/menu/game_list_order.h"

#include <charconv>
#include <numeric>

#include "engine/prefs/prefs.h"
#include "shell/layout/shuffle.h"
#include "shell/menu/split.h"

namespace merivalo {
namespace {

constexpr char kSeparator = '#';

// Nothing when the text is too short for `count` buttons or names one that is not there.
std::optional<std::vector<int>> ParseOrder(std::string_view text, int count) {
  if (std::ssize(text) < count) return std::nullopt;
  std::vector<int> order;
  for (const std::string_view entry : Split(text, kSeparator)) {
    int index = -1;
    const char* end = entry.data() + entry.size();
    if (std::from_chars(entry.data(), end, index).ptr != end) return std::nullopt;
    if (index < 0 || index >= count) return std::nullopt;
    order.push_back(index);
  }
  return order;
}

std::vector<int> DrawOrder(int count) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  IListExtensions::MyShuffle(order);
  std::string text;
  for (const int index : order) {
    if (!text.empty()) text += kSeparator;
    text += std::to_string(index);
  }
  Prefs().SetString(GameListOrder::kOrderKey, text);
  Prefs().Save();
  return order;
}

}  // namespace

void GameListOrder::Start() {
  const int count = static_cast<int>(_buttons.size());
  std::optional<std::vector<int>> order = ParseOrder(Prefs().GetString(kOrderKey), count);
  if (!order) order = DrawOrder(count);
  for (auto index = order->rbegin(); index != order->rend(); ++index) {
    _buttons[*index]->SetSiblingIndex(0);
  }
}

}  // namespace merivalo
