/*
 * Turns a Board into tiles on the screen and passes presses on by tile number. OnCreate loads the
 * pictures and builds the containers that Show and RemovePair fill later. The view decides nothing
 * about the game: ON_Game tells it what to show and which pair to take away.
 */
#include "games/tile_match/board_view.h"

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "games/tile_match/line_view.h"
#include "games/tile_match/palette.h"
#include "games/tile_match/piece_view.h"
#include "shell/kit/slab.h"
#include "shell/kit/text.h"

namespace merivalo::tile_match {
namespace {

using Pathfinding::GetPieceNode;

constexpr float kTrayRadius = 22;
// Between one diagonal of tiles and the next.
constexpr float kWaveSeconds = 0.018f;

const Sprite spriteCrown = "kit/crown";

// The slab under the tiles, with a dot wherever one has stood.
class Tray : public Slab {
 public:
  Tray() : Slab(kTrayColor, kTrayRadius) {}

  void Draw(Painter& painter) const override {
    Slab::Draw(painter);
    for (int tile = 0; tile < kTileCount; ++tile) {
      // The tray does not know which tiles still stand, so it paints a dot for each of them.
      painter.FillCircle(PositionOf(GetPieceNode(tile)), 2.5f, kTrayColor.Lighter(0.1f));
    }
  }
};

}  // namespace

void BoardView::OnCreate() {
  LoadImages();
  object().Sized(kSize).Add<Tray>();
  Object& panel = object().Child("GamePanel");
  gamePanelCG = &panel.Add<CanvasGroup>();
  pieceContainer = &panel.Child("Tiles");
  PathNodesContainer = &panel.Child("Lines");
  BuildNoMoreMoves();
}

void BoardView::LoadImages() {
  for (const std::string& path : Resources::List("art/OnetImages", ".svg")) {
    if (PictureCount() == kMaxPictures) break;
    // A picture's place in this list is the face number that Show looks up.
    pieceSprites_.emplace_back("OnetImages/" + std::string(Resources::Stem(path)));
  }
  if (PictureCount() < kPicturesInDeal) {
    LogError("art/OnetImages holds {} pictures, and a deal needs {}", PictureCount(),
             kPicturesInDeal);
  }
  // After the check above, so that the log gives the true number. With this one entry the list is
  // never empty, and ON_Game gets a count of at least 1 for its Board.
  if (pieceSprites_.empty()) pieceSprites_.push_back(spriteCrown);
}

void BoardView::BuildNoMoreMoves() {
  Object& card = object().Child("NoMoreMoves").Sized(284, 190);
  noMoreMovesCG = &card.Add<CanvasGroup>();
  noMoreMovesCG->SetShown(false);
  card.Add<Slab>(theme::kCream, theme::kCardRadius, 6.f);
  card.Child("Icon").At(0, 48).Sized(56, 56).Add<Image>("icons/shuffle", kTrayColor);
  AddText(card.Child("Title").At(0, -6).Sized(256, 38), "onet_no_moves",
          theme::Bold(26, theme::kInk));
  AddText(card.Child("Text").At(0, -46).Sized(256, 32), "onet_shuffling",
          theme::Plain(20, theme::kIndigo));
}

void BoardView::ClearPanel() {
  pieceContainer->DestroyChildren();
  PathNodesContainer->DestroyChildren();
  // These pointers do not own the tiles, which have just been destroyed. Show sets again only
  // those that stand.
  pieces_.fill(nullptr);
}

void BoardView::Show(const Board& board) {
  ClearPanel();
  for (int tile = 0; tile < kTileCount; ++tile) {
    const int face = board.Face(tile);
    // The entry stays null here, so Piece must not be called for such a tile.
    if (face == kNoTile) continue;
    const Pathfinding::RowCol node = GetPieceNode(tile);
    ON_Piece& piece = pieceContainer->Child("Tile").At(PositionOf(node)).Add<ON_Piece>();
    // The crown has its own sprite, so it is tested before the face is used as an index.
    piece.SetPicture(face == kCrown ? spriteCrown : pieceSprites_[face]);
    // Tiles whose row and column have the same sum start together: row 3, column 4 gives 7 * 0.018
    // = 0.126 seconds.
    piece.PopIn(static_cast<float>(node.row_ + node.col_) * kWaveSeconds);
    piece.OnPressed.Add(this, [this, tile] { OnTilePressed(tile); });
    pieces_[tile] = &piece;
  }
}

void BoardView::RemovePair(Pair pair, const Pathfinding::Path& corners) {
  std::vector<Vec2> points(corners.size());
  std::ranges::transform(corners, points.begin(), PositionOf);
  // One line serves both tiles, so only the second gets it and the first gets null.
  RemovePiece(pair.second, &PathNodesContainer->Child("Line").Add<LineView>(std::move(points)));
  RemovePiece(pair.first, nullptr);
}

void BoardView::RemovePiece(int tile, LineView* path) { Piece(tile).Disable(path); }

}  // namespace merivalo::tile_match
