#pragma once

#include <optional>
#include <vector>

#include "engine/render/graphic.h"
#include "games/words/word_search/rules.h"

namespace merivalo::word_search {

class GridView;
class WS_WordSearchLetter;

// A selection line: a rounded band that stretches from its first square to its last.
class WS_LineBehavior : public Graphic {
 public:
  WS_LineBehavior(const GridView& grid, WS_Square start)
      : grid_(grid), startPointPosition_(start) {}

  WS_Square StartSquare() const { return startPointPosition_; }
  // Absent until the first move.
  std::optional<Run> Extent() const;
  void SetEndPos(WS_Square end) { endPointPosition_ = end; }

  // Gives the letters under it the highlight, with `blanco`, or their normal colour.
  void PintarLetras(bool blanco);
  // Those letters keep their colour from now on.
  void MarcarEnPalabra();
  void Sparkle();

  void Draw(Painter& painter) const override;

 private:
  void OnCreate() override;
  void Update() override;

  std::vector<WS_WordSearchLetter*> Letters() const;

  const GridView& grid_;
  WS_Square startPointPosition_;
  std::optional<WS_Square> endPointPosition_;
  // As drawn: both ease towards their goals.
  Vec2 tip_;
  float width_ = 0;
};

}  // namespace merivalo::word_search
