/*
 * Makes the tutorial pages, each a text key paired with a function that fills a picture.
 * AddExample turns a drawing in characters into moves on a real Board and shows them through
 * BoardView. The pages then add what the text cannot hold: a previewed line, a swipe or an aid
 * button.
 */
#include "games/dots_and_boxes/tutorial.h"

#include <string_view>

#include "games/dots_and_boxes/board_view.h"

namespace merivalo::dots_and_boxes {
namespace {

constexpr GridShape kExampleDots{4, 3};

// A small board drawn as text, top row of dots first: '-' and '|' are the player's lines, '='
// and '!' the computer's; 'A' or 'B' in a box gives it to the player or the computer, with a face.
BoardView& AddExample(Object& picture, std::initializer_list<std::string_view> rows,
                      Face face = Face::Contento1) {
  BoardView& view =
      picture.Child("Example").Scaled(0.8f).Add<BoardView>(kExampleDots, PaletteAt(0));
  const std::vector<std::string_view> text(rows);
  // A text row may stop short, and what is missing reads as blank. The row index is not checked,
  // so an example needs all five rows of text for its three rows of dots.
  const auto at = [&text](int line, int column) {
    const std::string_view row = text[line];
    return column < std::ssize(row) ? row[column] : ' ';
  };
  Board board(kExampleDots);
  Strokes strokes(board);
  const int top = kExampleDots.rows - 1;
  for (int line = 0; line < board.LineCount(); ++line) {
    const LinePlace place = board.PlaceOf(line);
    const auto [column, row] = place.place;
    // Text runs downwards and board rows upwards, with dots on the even rows and characters. With
    // top at 2, the horizontal line at column 1, row 1 is read from text row 2, character 3; the
    // vertical one at column 0, row 1 is read from text row 1, character 0.
    const char mark =
        place.vertical ? at(2 * (top - row) - 1, 2 * column) : at(2 * (top - row), 2 * column + 1);
    const Side side = mark == '-' || mark == '|'   ? Side::Player1
                      : mark == '=' || mark == '!' ? Side::Player2
                                                   : Side::None;
    if (side == Side::None) continue;
    board.Draw(line, side);
    strokes.lines[line] = side;
    // A dot keeps the side of the last line that touches it. On the first page the top left dot
    // goes to player 1 with '-', then to player 2 with '!', as vertical lines are scanned later.
    for (const Cell dot : board.DotsOf(line)) strokes.dots[dot] = side;
  }
  view.ShowStrokes(board, strokes);
  for (const Cell box : board.Boxes().Cells()) {
    // The letter picks the face, not the owner that Draw recorded. Lines are drawn in scan order,
    // so the other side may close the box: at the lower left of the last page, '!' comes last in a
    // box marked 'A'.
    const char owner = at(2 * (top - box.row) - 1, 2 * box.column + 1);
    if (owner != 'A' && owner != 'B') continue;
    view.AddBox(box, owner == 'A' ? Side::Player1 : Side::Player2)
        .SetFace(owner == 'A' ? face : Face::Preocupado);
  }
  return view;
}

}  // namespace

std::vector<TutorialPage> Tutorial() {
  return {
      {"db_tutorial_draw",
       [](Object& picture) {
         BoardView& view = AddExample(picture, {
                                                   "+-+ +=+",
                                                   "!   |  ",
                                                   "+ +=+ +",
                                                   "       ",
                                                   "+-+ + +",
                                               });
         // This line is blank in the text above, so it can stand as the next move. The swipe below
         // joins the same two dots.
         view.ShowPreview(view.State().LineAt({false, {1, 0}}), Side::Player1);
         // Dot centres are in the space of the view, which is scaled, while the swipe is added to
         // the picture, so both points are converted first.
         const Vec2 from = view.object().ToParent()(view.DotCenter({1, 0}));
         const Vec2 to = view.object().ToParent()(view.DotCenter({2, 0}));
         AddTutorialSwipe(picture, from, to);
       }},
      {"db_tutorial_box",
       [](Object& picture) {
         AddExample(picture, {
                                 "+-+=+ +",
                                 "|A|B!  ",
                                 "+-+=+ +",
                                 "  |    ",
                                 "+ +-+ +",
                             });
       }},
      {"db_tutorial_end",
       [](Object& picture) {
         AddExample(picture,
                    {
                        "+-+=+=+",
                        "|A|B!A|",
                        "+-+=+-+",
                        "|A!B|A|",
                        "+-+=+-+",
                    },
                    Face::Contento2);
         AddTutorialAid(picture, {104, -50}, "icons/undo");
       }},
  };
}

}  // namespace merivalo::dots_and_boxes
