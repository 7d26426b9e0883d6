#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/pointer_area.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "games/dots_and_boxes/rules.h"

namespace merivalo::dots_and_boxes {

// The colours of the two sides and of the mark on the last line.
struct Palette {
  Color player1;
  Color player2;
  Color last_line;

  Color Of(Side side) const;
};

// A stored colour set; the first for anything that is not one.
Palette PaletteAt(int index);

// The expressions of the faces in the closed boxes and on the players' squares.
enum class Face { Indiferente, Contento1, Contento2, Preocupado, Triste, Sorprendido };

Sprite SpriteOf(Face face);

// What the board shows of the lines: who drew each one and whose colour each dot took.
struct Strokes {
  std::vector<Side> lines;
  Grid<Side> dots;

  explicit Strokes(const Board& board = Board())
      : lines(board.LineCount(), Side::None), dots(board.Dots(), Side::None) {}
};

// A closed box: a square in its side's colour with a face.
class BoxView : public Component {
 public:
  BoxView(Color color, float side) : color_(color), side_(side) {}

  Face Expression() const { return face_; }
  void SetFace(Face face);

 private:
  void OnCreate() override;

  Color color_;
  float side_;
  Face face_ = Face::Indiferente;
  Object* face_object_ = nullptr;
};

// The dots, the lines drawn between them, the one being dragged and the closed boxes. It decides
// nothing: the controller says what to show and asks which line lies under the pointer.
class BoardView : public Component {
 public:
  BoardView(GridShape dots, Palette palette);

  // The design size of a board of `dots`.
  static Vec2 SizeFor(GridShape dots);

  const Palette& Colors() const { return palette_; }
  // The board as last shown.
  const Board& State() const { return board_; }
  float Pitch() const { return pitch_; }
  PointerArea& Area() const { return *area_; }

  // In the board's own space, from its middle.
  Vec2 DotCenter(Cell dot) const;
  Vec2 LineCenter(const Board& board, int line) const;
  Vec2 WorldLineCenter(const Board& board, int line) const;
  // The first free line in scan order whose middle lies near the world point; -1 with none. Where
  // no middle is near, as on a dot, a free `held` line (the one a drag has lit) is still under
  // the pointer along its length and over its end dots, so that a drag from one dot to the next
  // draws the line between them.
  int LineUnder(const Board& board, Vec2 world, int held = -1) const;
  // Whether a world point lies on a line that is drawn already, and on no free one.
  bool OnDrawnLine(const Board& board, Vec2 world) const;

  void ShowStrokes(const Board& board, const Strokes& strokes);
  // A line in the mover's colour that is not drawn yet; -1 takes it away.
  void ShowPreview(int line, Side mover);
  // The mark on the last line; -1 hides it.
  void MarkLast(int line);

  BoxView& AddBox(Cell box, Side owner);
  void RemoveBox(Cell box);
  // The views of the boxes of `side`, in the order closed.
  std::vector<BoxView*> BoxesOf(Side side) const;

 private:
  friend class LinesGraphic;

  void OnCreate() override;

  GridShape dots_;
  Palette palette_;
  float pitch_;
  Board board_;
  Strokes strokes_;
  int preview_ = -1;
  Side preview_side_ = Side::None;
  int last_ = -1;
  Object* boxes_ = nullptr;
  PointerArea* area_ = nullptr;
  struct Closed {
    Cell box;
    Side owner;
    BoxView* view;
  };
  std::vector<Closed> closed_;
};

}  // namespace merivalo::dots_and_boxes
