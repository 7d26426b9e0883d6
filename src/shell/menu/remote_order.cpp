/*
 * Turns a text with one game name to a line into places in the grid. The tiles' names go into a
 * map in upper case, and each line is then looked up in it the same way. Positions count lines,
 * blank and unknown ones too, so the places may have gaps. MatchOrderOnce keeps the last inputs
 * with their result in an engine subsystem.
 */
#include "shell/menu/remote_order.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "shell/menu/menu_manager.h"

namespace merivalo {
namespace {

bool IsAscii(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative, and without the cast they would pass as
  // ASCII.
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string UpperCased(std::string_view text) {
  if (!IsAscii(text)) return Unicode::ToUpper(text);
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return upper;
}

struct MatchedOrder : Subsystem {
  std::string order;
  std::vector<std::string> names;
  std::vector<OrderedTile> tiles;
  // False until the first match, so that the empty fields are not taken for a kept result.
  bool matched = false;
};

}  // namespace

std::vector<OrderedTile> MatchOrder(std::string_view order, std::span<const std::string> names) {
  std::map<std::string, int, std::less<>> tile_named;
  std::size_t longest = 0;
  for (int tile = 0; tile < std::ssize(names); ++tile) {
    // Emplace keeps the first entry: of two tiles with the same name, the later one is never
    // placed.
    tile_named.emplace(UpperCased(names[tile]), tile);
    longest = std::max(longest, names[tile].size());
  }
  // Upper case may take a few more bytes outside ASCII, never this many.
  constexpr std::size_t kMostGrowth = 4;

  std::vector<OrderedTile> placed;
  std::vector<bool> taken(names.size());
  int position = 0, named_lines = 0, unknown = 0, first_unknown = -1;
  bool cut = false;
  for (std::string_view rest = order;; ++position) {
    // Tested before a line is read, so a text that ends with its last permitted name leaves by the
    // other exit and is not reported as cut.
    if (named_lines == kMostNamedLines) {
      cut = true;
      break;
    }
    // The last line has no newline, and its end is then the end of the text, which also stops the
    // loop. With the names A and B, "b\n\na" puts B at 0 and A at 2.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    if (!line.empty()) {
      ++named_lines;
      // A line too long to match skips the conversion: if the longest name has 12 bytes, anything
      // over 48 is unknown at once.
      const auto found = line.size() <= kMostGrowth * longest ? tile_named.find(UpperCased(line))
                                                              : tile_named.end();
      if (found == tile_named.end()) {
        if (unknown++ == 0) first_unknown = position;
      } else if (!taken[found->second]) {
        taken[found->second] = true;
        placed.push_back({position, found->second});
      }
    }
    if (end == rest.size()) break;
    rest.remove_prefix(end + 1);
  }
  if (unknown > 0) {
    LogWarning("{} names no game in position {}{}", MenuManager::kRemoteOrderKey, first_unknown,
               unknown > 1 ? fmt::format(", nor in {} more", unknown - 1) : "");
  }
  if (cut) {
    LogWarning("{} is read no further than its first {} names", MenuManager::kRemoteOrderKey,
               kMostNamedLines);
  }
  return placed;
}

const std::vector<OrderedTile>& MatchOrderOnce(const std::string& order,
                                               const std::vector<std::string>& names) {
  // The result stays in the subsystem, so a later call with other inputs changes what an earlier
  // reference shows.
  MatchedOrder& last = Engine::Get<MatchedOrder>();
  if (!last.matched || last.order != order || last.names != names) {
    last.tiles = MatchOrder(order, names);
    last.order = order;
    last.names = names;
    last.matched = true;
  }
  return last.tiles;
}

}  // namespace merivalo
