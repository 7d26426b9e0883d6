#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "games/common/cards/card_spread.h"
#include "games/spanish_cards/common/score_label.h"
#include "shell/frame/game_screen.h"

namespace merivalo::spanish_cards {

inline constexpr SpreadOptions kHumanHandOfThree{.max_scale = 1.04f, .gap = -2, .fan = 5};
inline constexpr SpreadOptions kComputerHand{.max_scale = 0.58f, .gap = -10, .fan = -6};

// The colours of a game's table.
struct Felt {
  BackdropColors room;
  BackdropColors cloth;
};

// The face-down stock, as thick as the cards that are left.
class StockView : public Graphic {
 public:
  int cards = 40;

  void Draw(Painter& painter) const override;
};

// The screen of Brisca, Tute and Escoba, built on `root`: the plates, the computer's hand, the
// middle and the human's hand. Its areas are shares of the height, so it suits any canvas.
struct CardTable {
  // `title` is a text code.
  CardTable(Object& root, std::string title, Felt felt, std::vector<TutorialPage> tutorial);

  GameScreen& screen;
  ScorePlates plates;
  // The table within its rim.
  Object& cloth;
  Object& middle;
  // By player. Empty until the game makes hands of them.
  std::array<Object*, 2> hands;
  // Above all of those, for flying cards and banners.
  Object& overlay;
};

// A shallow hollow in the felt that fills `area`.
void AddHollow(Object& area);

}  // namespace merivalo::spanish_cards
