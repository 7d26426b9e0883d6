/*
 * Draws the pictures of the tutorial, one function for each page, out of small wells written as
 * text. Each function fills the picture object it is given with samples, icons and a pointing hand
 * or aid button. Positions are set by hand in the picture's own units, so a change to a sample's
 * rows or to the cell size means checking the marks laid over it.
 */
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/shape.h"
#include "games/falling_blocks/scene.h"
#include "games/falling_blocks/well_view.h"
#include "shell/kit/theme.h"

namespace merivalo::falling_blocks {
namespace {

constexpr float kCell = 16;

// A piece of the well, drawn from rows of text, the top first: a digit is a block of that kind,
// a dot a free cell.
class Sample : public Graphic {
 public:
  // Keeps views and not copies of the text, so the characters must outlive the graphic; string
  // literals do.
  explicit Sample(std::vector<std::string_view> rows) : rows_(std::move(rows)) {}

  void Draw(Painter& painter) const override {
    // The first row sets the width for all, so there must be at least one row and all should be
    // equally long. Ten columns and nine rows give 160 by 144.
    const Vec2 size{static_cast<float>(rows_[0].size()), static_cast<float>(rows_.size())};
    const Rect inside = Rect::Around({}, size * kCell);
    painter.FillRect(inside.Inset(-4), 8, Color::Hex(0x4A3FA8));
    painter.FillRect(inside, 3, Color::Hex(0x17143A));
    for (size_t row = 0; row < rows_.size(); ++row) {
      for (size_t column = 0; column < rows_[row].size(); ++column) {
        const char mark = rows_[row][column];
        if (mark < '0' || mark > '6') continue;
        // Text runs downwards while y grows upwards, hence the subtraction: in a ten by nine
        // sample the first character is centred at -72, 64.
        const Vec2 center{inside.min.x + (column + 0.5f) * kCell,
                          inside.max.y - (row + 0.5f) * kCell};
        DrawBlock(painter, center, kCell, mark - '0');
      }
    }
  }

 private:
  std::vector<std::string_view> rows_;
};

void DrawMove(Object& picture) {
  picture.Child("Well").Add<Sample>(std::vector<std::string_view>{
      "..........", "....2.....", "...222....", "..........", "..........", "1111..3355",
      "0555.33355", "0666.44.55", "0336644455"});
  // The swipe runs 64 units to the right, four cells, just under the falling piece.
  AddTutorialSwipe(picture, {-24, 20}, {40, 20});
}

void DrawRows(Object& picture) {
  picture.Child("Well").Add<Sample>(std::vector<std::string_view>{
      "..........", "..........", "........0.", ".....1..0.", "2...11..0.", "22.66155.0",
      "2566613550", "4456633550", "4433334444"});
  // The height of -56 is the border between the two lowest of nine rows, so the box covers both of
  // them with 3 to spare on each side.
  Object& line = picture.Child("FullRow").At(0, -kCell * 3.5f).Sized(10 * kCell + 6, 2 * kCell + 6);
  line.Add<Shape>(kWhite.WithAlpha(0.2f), 6.f);
  line.Add<Shape>(kWhite, 6.f).stroke = 2;
}

void DrawHold(Object& picture) {
  picture.Child("Well").At(-44, 0).Add<Sample>(std::vector<std::string_view>{
      "..........", "....0000..", "..........", "..........", "..........", "..........",
      "3.....55..", "33.44455.6", "2336445666"});
  for (int i = 0; i < 3; ++i) {
    picture.Child("Coming").At(104, 56 - 38 * i).Add<PieceIcon>(std::vector{2, 6, 4}[i], 9.f);
  }
  Object& slot = picture.Child("Held").At(104, -62).Sized(52, 40);
  slot.Add<Shape>(theme::kPanel, 8.f);
  slot.Child("Piece").Add<PieceIcon>(1, 9.f);
  AddTutorialHand(picture, {110, -74});
}

void DrawMagnet(Object& picture) {
  picture.Child("Before").At(-70, 0).Add<Sample>(
      std::vector<std::string_view>{"1..5.", "1.55.", "1.5.3", "....3", ".2.33", "22.44", ".24.4"});
  // The same blocks with the gaps in each column closed and their order kept: the first column
  // reads 2, 1, 1, 1 from the bottom in both samples. Nothing computes this, so the two must be
  // edited together.
  picture.Child("After").At(70, 0).Add<Sample>(
      std::vector<std::string_view>{".....", ".....", "....3", "1..53", "12553", "12534", "22444"});
  picture.Child("Arrow").At(0, 0).Sized(36, 36).Add<Image>("icons/right", theme::kGold);
  AddTutorialAid(picture, {0, -62}, "falling_blocks/magnet");
}

}  // namespace

std::vector<TutorialPage> Tutorial() {
  return {{"tetris_tutorial_move", DrawMove},
          {"tetris_tutorial_rows", DrawRows},
          {"tetris_tutorial_hold", DrawHold},
          {"tetris_tutorial_magnet", DrawMagnet}};
}

}  // namespace merivalo::falling_blocks
