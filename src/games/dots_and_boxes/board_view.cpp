/*
 * Draws a dots-and-boxes board and tells which line lies under a point, while what it shows is set
 * from outside. The lines, the preview and the mark are plain stored values that LinesGraphic
 * reads through its reference to the view each time it draws. Closed boxes are objects of their
 * own, listed in closed_ until they are removed. Drawing and hit tests both go through DotCenter
 * and pitch_, so what is seen and what is touched agree. Hit tests take the board as an argument,
 * which must have the same shape as the view's dots.
 */
#include "games/dots_and_boxes/board_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "shell/kit/slab.h"
#include "shell/kit/theme.h"

namespace merivalo::dots_and_boxes {
namespace {

constexpr float kMargin = 22;
constexpr float kMaxPitch = 62;
// The 7 by 7 board fills the width.
constexpr float kSpan = 300;
constexpr float kLipDepth = 4;
// A line counts as under the pointer this near its middle, in pitches.
constexpr float kHitRadius = 0.45f;
// How far a lit line reaches from its middle, along it and across it, in pitches: over its end
// dots, but not into the boxes beside it.
constexpr float kHeldReach = 0.65f;
constexpr float kHeldWidth = 0.3f;
constexpr float kLineWidth = 0.16f;
constexpr float kDotRadius = 0.13f;
constexpr float kBoxShare = 0.78f;
constexpr float kPopSeconds = 0.25f;

constexpr Color kSlot = Color::Hex(0xC9C2F2, 0.16f);
constexpr Color kDot = theme::kCream;

// The longer side sets the pitch. Seven dots make 6 gaps and 300 / 6 = 50, while four make 3 gaps
// and 100, which is cut to kMaxPitch, 62. The lower bound of 1 avoids a division by zero for a
// single dot.
float PitchFor(GridShape dots) {
  const int gaps = std::max(1, std::max(dots.columns, dots.rows) - 1);
  return std::min(kMaxPitch, kSpan / static_cast<float>(gaps));
}

const Palette kPalettes[] = {
    {theme::kGold, theme::kCoral, kWhite},
    {theme::kSky, theme::kViolet, kWhite},
    {theme::kGreen, theme::kOrange, kWhite},
};

}  // namespace

// Side::None falls through to the dot colour, which is how dots that no side has taken are
// painted.
Color Palette::Of(Side side) const {
  return side == Side::Player1 ? player1 : side == Side::Player2 ? player2 : kDot;
}

// An index of -1 or 3 gives the first set; std::ssize is signed, so the negative one compares
// correctly.
Palette PaletteAt(int index) {
  return index >= 0 && index < std::ssize(kPalettes) ? kPalettes[index] : kPalettes[0];
}

Sprite SpriteOf(Face face) {
  switch (face) {
    case Face::Indiferente:
      return "dots_and_boxes/face_calm";
    case Face::Contento1:
      return "dots_and_boxes/face_happy";
    case Face::Contento2:
      return "dots_and_boxes/face_delighted";
    case Face::Preocupado:
      return "dots_and_boxes/face_worried";
    case Face::Triste:
      return "dots_and_boxes/face_sad";
    case Face::Sorprendido:
      return "dots_and_boxes/face_surprised";
  }
  return "dots_and_boxes/face_calm";
}

void BoxView::OnCreate() {
  object().Sized(side_, side_);
  object().Add<Slab>(color_, side_ * 0.22f, 3.f);
  face_object_ = &object().Child("Expression").At(0, 1).Sized(side_ * 0.8f, side_ * 0.8f);
  face_object_->Add<Image>(SpriteOf(face_));
}

// Needs OnCreate to have run, as that makes face_object_. An unchanged face returns early, so
// repeated calls do not replay the punch.
void BoxView::SetFace(Face face) {
  if (face == face_) return;
  face_ = face;
  face_object_->Get<Image>()->sprite = SpriteOf(face);
  tween::PunchScale(*face_object_, 0.18f, 0.3f);
}

// The slots, the drawn lines, the line being dragged and the dots, over the boxes.
class LinesGraphic : public Graphic {
 public:
  explicit LinesGraphic(const BoardView& view) : view_(view) {}

  void Draw(Painter& painter) const override {
    const float width = view_.pitch_ * kLineWidth;
    const Board& board = view_.board_;
    // The slots of all lines, row by row and column by column; drawn lines cover their part.
    const GridShape dots = view_.dots_;
    for (int row = 0; row < dots.rows; ++row) {
      Pill(painter, view_.DotCenter({0, row}), view_.DotCenter({dots.columns - 1, row}),
           width * 0.45f, kSlot);
    }
    for (int column = 0; column < dots.columns; ++column) {
      Pill(painter, view_.DotCenter({column, 0}), view_.DotCenter({column, dots.rows - 1}),
           width * 0.45f, kSlot);
    }
    // Painted before the lines and 2.1 times as wide, so it shows as a halo around the last line
    // instead of covering it.
    if (view_.last_ >= 0) {
      Stroke(painter, view_.last_, width * 2.1f, view_.palette_.last_line.WithAlpha(0.35f));
    }
    for (int line = 0; line < board.LineCount(); ++line) {
      // The index is a line number of board_, so strokes_.lines must have an entry for each line
      // of that board.
      const Side side = view_.strokes_.lines[line];
      if (side != Side::None) Raised(painter, line, width, view_.palette_.Of(side));
    }
    if (view_.preview_ >= 0) {
      Raised(painter, view_.preview_, width, view_.palette_.Of(view_.preview_side_));
    }
    // Dots come last to cover the line ends that meet at them.
    const float radius = view_.pitch_ * kDotRadius;
    for (const Cell dot : view_.dots_.Cells()) {
      const Vec2 center = view_.DotCenter(dot);
      const Color color = view_.palette_.Of(view_.strokes_.dots[dot]);
      painter.FillCircle(center, radius, color);
    }
  }

 private:
  // Lines run along the grid, so a pill draws each of them.
  static void Pill(Painter& painter, Vec2 from, Vec2 to, float width, Color color) {
    // Growing the span by half the width on each side gives round caps centred on the end dots:
    // from (0, 0) to (50, 0) at width 8, the rectangle runs from (-4, -4) to (54, 4) with radius
    // 4.
    const Vec2 half{width / 2, width / 2};
    const Rect rect{Vec2{std::min(from.x, to.x), std::min(from.y, to.y)} - half,
                    Vec2{std::max(from.x, to.x), std::max(from.y, to.y)} + half};
    painter.FillRect(rect, width / 2, color);
  }

  void Stroke(Painter& painter, int line, float width, Color color, Vec2 offset = {}) const {
    const auto [from, to] = view_.board_.DotsOf(line);
    Pill(painter, view_.DotCenter(from) + offset, view_.DotCenter(to) + offset, width, color);
  }

  void Raised(Painter& painter, int line, float width, Color color) const {
    Stroke(painter, line, width, color.Darker(0.35f), {0, -2});
    Stroke(painter, line, width, color);
  }

  const BoardView& view_;
};

// Members are built in the order of their declaration, so board_ must stay declared before
// strokes_, which takes its sizes from it.
BoardView::BoardView(GridShape dots, Palette palette)
    : dots_(dots), palette_(palette), pitch_(PitchFor(dots)), board_(dots), strokes_(board_) {}

Vec2 BoardView::SizeFor(GridShape dots) {
  const float pitch = PitchFor(dots);
  return Vec2{static_cast<float>(dots.columns - 1), static_cast<float>(dots.rows - 1)} * pitch +
         Vec2{2 * kMargin, 2 * kMargin};
}

void BoardView::OnCreate() {
  object().Sized(SizeFor(dots_));
  object().Child("Slab").Stretch().Add<Slab>(theme::kPanel, theme::kCardRadius, kLipDepth);
  // A holder made before "Lines" keeps boxes that are added later beneath the lines.
  boxes_ = &object().Child("Boxes");
  object().Child("Lines").Stretch().Add<LinesGraphic>(*this);
  area_ = &object().Child("Touch").Stretch().Add<PointerArea>();
  area_->padding = kMargin;
}

// The grid is centred on the origin: with 4 columns at pitch 62, column 0 lies at -1.5 * 62 = -93
// and column 3 at 93.
Vec2 BoardView::DotCenter(Cell dot) const {
  return Vec2{dot.column - (dots_.columns - 1) / 2.f, dot.row - (dots_.rows - 1) / 2.f} * pitch_;
}

Vec2 BoardView::LineCenter(const Board& board, int line) const {
  const auto [from, to] = board.DotsOf(line);
  return (DotCenter(from) + DotCenter(to)) / 2;
}

Vec2 BoardView::WorldLineCenter(const Board& board, int line) const {
  return object().ToWorld()(LineCenter(board, line));
}

// Middles of a horizontal and a vertical line that share a dot are about 0.71 pitches apart, less
// than two hit radii, so their circles overlap and the lower line number wins. A dot is 0.5 from
// the middles of its lines, outside the radius of 0.45, which is why the held line gets a second
// test. That test runs last, so a free line whose middle is near takes over from the held one.
int BoardView::LineUnder(const Board& board, Vec2 world, int held) const {
  const Vec2 point = object().WorldToLocal(world);
  for (int line = 0; line < board.LineCount(); ++line) {
    Log("Dibujado {}", board.Drawn(line) ? "True" : "False");
    if (board.Drawn(line)) continue;
    if (Distance(point, LineCenter(board, line)) < kHitRadius * pitch_) return line;
  }
  if (held < 0 || held >= board.LineCount() || board.Drawn(held)) return -1;
  const Vec2 off = point - LineCenter(board, held);
  // Along and across swap axes with the line's direction. At pitch 50 the held line reaches 32.5
  // along, 7.5 past its end dot, and 15 to each side.
  const bool vertical = board.PlaceOf(held).vertical;
  const float along = std::abs(vertical ? off.y : off.x);
  const float across = std::abs(vertical ? off.x : off.y);
  return along < kHeldReach * pitch_ && across < kHeldWidth * pitch_ ? held : -1;
}

bool BoardView::OnDrawnLine(const Board& board, Vec2 world) const {
  // Where the circles of a drawn and a free line overlap, the free one wins, so a point that could
  // still start a move is not reported as drawn.
  if (LineUnder(board, world) >= 0) return false;
  const Vec2 point = object().WorldToLocal(world);
  for (int line = 0; line < board.LineCount(); ++line) {
    if (board.Drawn(line) && Distance(point, LineCenter(board, line)) < kHitRadius * pitch_) {
      return true;
    }
  }
  return false;
}

// Both are replaced together because the strokes are indexed by the lines and dots of this board.
void BoardView::ShowStrokes(const Board& board, const Strokes& strokes) {
  board_ = board;
  strokes_ = strokes;
}

void BoardView::ShowPreview(int line, Side mover) {
  preview_ = line;
  preview_side_ = mover;
}

void BoardView::MarkLast(int line) { last_ = line; }

// The middle of a box is halfway between its corner dot and the one diagonally opposite. Add each
// box once, since RemoveBox drops only the first entry for a cell. The pop scales the holder while
// SetFace punches the face child, so the two can overlap. The returned view lasts until its box is
// removed.
BoxView& BoardView::AddBox(Cell box, Side owner) {
  const Vec2 center = (DotCenter(box) + DotCenter(box + Cell{1, 1})) / 2;
  Object& holder = boxes_->Child("Box").At(center);
  BoxView& view = holder.Add<BoxView>(palette_.Of(owner), pitch_ * kBoxShare);
  tween::PopIn(holder, kPopSeconds);
  closed_.push_back({box, owner, &view});
  return view;
}

// A box that was not added is ignored. The object is destroyed before the entry that points to it
// is erased, and pointers got earlier from BoxesOf or AddBox for this box must not be used
// afterwards.
void BoardView::RemoveBox(Cell box) {
  const auto found = std::ranges::find(closed_, box, &Closed::box);
  if (found == closed_.end()) return;
  found->view->object().Destroy();
  closed_.erase(found);
}

std::vector<BoxView*> BoardView::BoxesOf(Side side) const {
  std::vector<BoxView*> views;
  for (const Closed& closed : closed_) {
    if (closed.owner == side) views.push_back(closed.view);
  }
  return views;
}

}  // namespace merivalo::dots_and_boxes
