#pragma once

#include <array>

#include "games/spanish_cards/chinchon/action_bar.h"
#include "games/spanish_cards/chinchon/hand_view.h"
#include "games/spanish_cards/chinchon/meld_view.h"
#include "games/spanish_cards/chinchon/piles_view.h"
#include "games/spanish_cards/common/score_label.h"

namespace merivalo::spanish_cards::chinchon {

// Everything on the screen below the header, built on `body`. Its areas are shares of the height,
// so it suits any canvas.
struct Table {
  explicit Table(Object& body);

  // Puts up the notice of a chinchon, with its seven cards, in place of the melds.
  void ShowChinchon(const Cards& run) const;

  ScorePlates plates;
  Object& felt;
  // It holds the piles or the melds.
  Object& middle;
  MeldBoard& melds;
  ActionBar& bar;
  // By player.
  std::array<Ctrl_ManoChinchon*, 2> lManos;
  // Above the hands, since cards slide onto it from there.
  Ctrl_BarajaChinchon& barajaCentro;
  // Above everything, for flying cards.
  Object& overlay;
};

// Cards that only show their French faces, fanned out over `area`.
void AddFan(Object& area, const Cards& cards, float fan_degrees);

}  // namespace merivalo::spanish_cards::chinchon
