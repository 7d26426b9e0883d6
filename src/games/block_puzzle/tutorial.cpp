/*
 * Draws the pictures of the tutorial pages from small text maps, sample pieces and outlines.
 * Tutorial pairs a name with a drawing function, and that function adds its children to the
 * picture it is given. AddBoardPart turns one character into one cell, so a board is changed by
 * editing its strings, but pieces and outlines placed over it have to be moved by hand.
 */
#include "games/block_puzzle/tutorial.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "games/block_puzzle/look.h"
#include "games/block_puzzle/piece_view.h"
#include "games/block_puzzle/square.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kCell = 24;

// A part of the board. Its blocks are the initials of their colours, with V for purple; '#' is
// stone, '!' a lightning, and '+' the preview of a pink piece.
void AddBoardPart(Object& picture, float y, const std::vector<std::string_view>& rows) {
  // A letter's position here is its index into `blocks`, so the two orders must agree: V is at 5
  // and takes blocks[5].
  constexpr std::string_view kColors = "RYPBCVG";
  // The first row sets the width for all, so there must be at least one row and the others must be
  // no shorter.
  const GridShape part{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
  // Ten columns and four rows give 248 by 104: the cells and a rim of 8 in all.
  Object& board =
      picture.Child("Example").At(0, y).Sized(Vec2{part.columns, part.rows} * kCell + Vec2{8, 8});
  board.Add<Shape>(kBoardColor, 9.f);
  for (const Cell cell : part.Cells()) {
    Object& square = board.Child("Cell").At(part.CenterOf(cell, kCell)).Sized(kCell, kCell);
    const char mark = rows[cell.row][cell.column];
    const size_t color = kColors.find(mark);
    const Sprite bare = mark == '#' ? kStoneSprite : emptyBlockSprite;
    // '.', '+' and '!' are not among the colours, so they get the empty cell, and the marks below
    // are added over it.
    square.Add<Image>(color != kColors.npos ? blocks[color].sprite_ : bare);
    if (mark == '+') square.Add<Image>(GetBlockSprite(BlockColor::PINK), kWhite.WithAlpha(0.4f));
    if (mark == '!') AddLightningMark(square).SetNumber(5);
  }
  // Cells made later could cover a bolt that reaches past its own cell, so that cell is raised.
  // One bolt is looked up, so a map should hold a single '!'.
  if (Object* bolt = board.FindDescendant("Bolt")) bolt->Parent()->BringToFront();
}

PieceView& AddPiece(Object& picture, Vec2 point, BlockColor color, std::string_view shape,
                    float cell) {
  return picture.Child("Sample").At(point).Add<PieceView>(Piece{color, {shape}}, cell);
}

void DrawDrag(Object& picture) {
  AddBoardPart(picture, 32, {"GG......BB", "G....+..BB", "GYYY++..RR", "..CCCCC..."});
  AddPiece(picture, {-84, -54}, BlockColor::PURPLE, "010/111", 17);
  AddPiece(picture, {90, -54}, BlockColor::YELLOW, "111", 17);
  // The shape and cell size are those of the three '+' cells above, which shows where this piece
  // would land.
  AddPiece(picture, {4, -50}, BlockColor::PINK, "01/11", kCell);
  AddTutorialHand(picture, {22, -42});
}

void DrawLines(Object& picture) {
  AddBoardPart(
      picture, 0,
      {"......C...", "R.....C.GG", "R..V..C..G", "YYYVVVCBBG", "PP....CBB.", "P.....Y..."});
  const auto outline = [&](Vec2 center, Vec2 cells) {
    Object& line = picture.Child("FullLine").At(center * kCell).Sized(cells * kCell + Vec2{4, 4});
    line.Add<Shape>(kWhite.WithAlpha(0.25f), 7.f);
    line.Add<Shape>(kWhite, 7.f).stroke = 2;
  };
  // Centres are counted in cells from the middle of the board, upward positive. In six rows, -0.5
  // is the fourth, the full one; in ten columns, 1.5 is the seventh, also full.
  outline({0, -0.5}, {10, 1});
  outline({1.5, 0}, {1, 6});
}

void DrawEnd(Object& picture) {
  AddBoardPart(picture, 32, {"##.###.###", ".####.##.#", "###.####.#", "#.###.###."});
  // The board above has no free 3 by 3 or 2 by 2 square and no five free cells in a line, so the
  // three pieces are dimmed.
  AddPiece(picture, {-88, -54}, BlockColor::YELLOW, "111/111/111", 16).SetAlpha(0.45f);
  AddPiece(picture, {-6, -54}, BlockColor::CYAN, "11111", 16).SetAlpha(0.45f);
  AddPiece(picture, {80, -54}, BlockColor::BLUE, "11/11", 16).SetAlpha(0.45f);
}

void DrawLightning(Object& picture) {
  // Scaling the parent enlarges cells, rim and bolt together: a cell of 24 shows as 36.
  Object& close_up = picture.Child("CloseUp").Scaled(1.5f);
  AddBoardPart(close_up, 0, {"B....GG", "B..!..G", "BYYVV.G", "..RR..."});
}

}  // namespace

std::vector<TutorialPage> Tutorial() {
  return {{"blocks_tutorial_drag", DrawDrag},
          {"blocks_tutorial_lines", DrawLines},
          {"blocks_tutorial_end", DrawEnd},
          {"blocks_tutorial_lightning", DrawLightning}};
}

}  // namespace merivalo::block_puzzle
