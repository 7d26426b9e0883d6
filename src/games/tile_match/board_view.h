#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "games/tile_match/geometry.h"
#include "games/tile_match/rules.h"

namespace merivalo {
class CanvasGroup;
}

namespace merivalo::tile_match {

class LineView;
class ON_Piece;

// The tray with its tiles, the lines drawn over them, and the notice that no move is left.
class BoardView : public Component {
 public:
  // It has room for the ring in which lines run around the tiles.
  static constexpr Vec2 kSize{kDesign.Span(ConstantsOn::COLS) + 42,
                              kDesign.Span(ConstantsOn::ROWS) + 50};

  // With the number of the tile.
  Event<int> OnTilePressed;

  int PictureCount() const { return static_cast<int>(pieceSprites_.size()); }
  ON_Piece& Piece(int tile) const { return *pieces_[tile]; }
  // The tiles and the lines.
  CanvasGroup& PanelGroup() const { return *gamePanelCG; }
  CanvasGroup& NoMoreMovesGroup() const { return *noMoreMovesCG; }

  // Replaces all tiles by those of `board`, which pop in as a wave.
  void Show(const Board& board);
  // The second tile of the pair takes the line with it.
  void RemovePair(Pair pair, const Pathfinding::Path& corners);

 private:
  void OnCreate() override;
  void LoadImages();
  void BuildNoMoreMoves();
  void ClearPanel();
  void RemovePiece(int tile, LineView* path);

  std::vector<Sprite> pieceSprites_;
  // Null where Show found no tile.
  std::array<ON_Piece*, kTileCount> pieces_{};
  Object* pieceContainer = nullptr;
  Object* PathNodesContainer = nullptr;
  CanvasGroup* gamePanelCG = nullptr;
  CanvasGroup* noMoreMovesCG = nullptr;
};

}  // namespace merivalo::tile_match
