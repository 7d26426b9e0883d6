#pragma once

#include <string_view>

#include "games/chess/rules.h"
#include "support/board_picture.h"

namespace merivalo::chess {

// The fifth ply of a count from the start takes minutes under the sanitizers.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// A board from eight rows, the top (Black's back row) first: KQRBNP for White, the human's, and
// kqrbnp for Black. A piece counts as unmoved only on its square of the opening position.
inline Board Picture(std::string_view rows) {
  const Board start = Board::Initial();
  const auto letters = ReadBoard<char>(rows, [](char letter) { return letter; });
  Board board;
  for (int y = 0; y < tam; ++y) {
    for (int x = 0; x < tam; ++x) {
      const char letter = letters.Get({x, y}, '.');
      const std::string_view kinds = "pnrbqk";
      const auto kind = kinds.find(static_cast<char>(letter | 0x20));
      if (letter == '.' || kind == std::string_view::npos) continue;
      const Color color = letter < 'a' ? Color::blanco : Color::negro;
      const Ficha ficha = static_cast<Ficha>(kind);
      const int there = start.PieceAt({x, y});
      const bool home = there >= 0 && start[there].ficha == ficha && start[there].color == color;
      board.CrearFicha(ficha, {x, y}, color, color == Color::blanco ? kHuman : kComputer, home);
    }
  }
  return board;
}

}  // namespace merivalo::chess
