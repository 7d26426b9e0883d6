/*
 * Builds the tutorial pages and the crash picture from the game's own snake, lawn and items. Each
 * drawing makes an Example, which lays a piece of lawn, walks a real snake along a string of moves
 * and shows it where it stops. An Example only points to objects under the picture, so it can go
 * once the drawing is done.
 */
#include "games/snake/pictures.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "games/snake/board_view.h"
#include "games/snake/face_view.h"
#include "games/snake/item.h"
#include "games/snake/snake_view.h"
#include "shell/kit/theme.h"

namespace merivalo::snake {
namespace {

constexpr int kColumns = 9;
constexpr int kPageRows = 5;
// Where the pictures' piece of the board begins.
constexpr Cell kCorner{2, 2};

// A piece of the board with a snake on it.
class Example {
 public:
  // The snake has gone down from the start cell onto the piece, and then along `moves`, a letter
  // of "LRUD" for each cell.
  Example(Object& picture, int rows, int size, std::string_view moves) {
    Object& lawn = picture.Child("Lawn").At(0, Lawn::kLip / 2);
    lawn.Add<Lawn>(kColumns, rows);
    const Cell far_corner = kCorner + Cell{kColumns - 1, rows - 1};
    // Cells are placed from the middle of the full board, so this brings the piece's middle onto
    // the lawn's: with 5 rows, cell {6, 4}.
    board_ = &lawn.Child("Cells").At(-(CenterOf(kCorner) + CenterOf(far_corner)) / 2);

    // `moves` needs at least `size` letters, or the tail is left above the piece.
    Ctrl_SnakeCasillaController snake(size);
    for (const char move : "D" + std::string(moves)) {
      snake.Turn(move == 'L'   ? step::kLeft
                 : move == 'R' ? step::kRight
                 : move == 'U' ? step::kUp
                               : step::kDown);
      snake.ActualizarObjetivo();
      // A second at 105 units would cover four cells of 26, but Glide stops at the target, so a
      // letter moves the snake one cell at most.
      snake.Glide(1);
    }
    view_ = &board_->Child("Snake").Add<SnakeView>(snake);
  }

  FaceView& Face() const { return view_->Face(); }
  // Cells are counted from the top left of the piece.
  Object& On(Cell cell) const { return board_->Child("Mark").At(CenterOf(kCorner + cell)); }

  Ctrl_ManzanaSnake& AddItem(ItemKind kind, Cell cell) const {
    return board_->Child("Item").Add<Ctrl_ManzanaSnake>(kind, kCorner + cell);
  }

  void AddPoints(Cell cell, int points) const {
    On(cell).Add<Label>("+" + std::to_string(points), theme::Bold(20));
  }

  void Daze() const {
    Face().dazed = true;
    for (const Vec2 offset : {Vec2{-12, 21}, Vec2{7, 24}, Vec2{20, 12}}) {
      Object& star = board_->Child("Star").At(view_->snake.PointAt(0) + offset);
      star.Sized(13, 13).Rotated(offset.x).Add<Image>("icons/star", theme::kGold);
    }
  }

 private:
  Object* board_;
  SnakeView* view_;
};

void DrawSteering(Object& picture) {
  const Example example(picture, kPageRows, 5, "LLLDDRR");
  example.AddItem(ItemKind::Apple, {7, 1});
  AddTutorialSwipe(picture, {6, -26}, {66, -26});
}

void DrawApple(Object& picture) {
  const Example example(picture, kPageRows, 8, "LLLDDDRRURR");
  example.Face().gape = 1;
  example.AddItem(ItemKind::Apple, {7, 2});
  example.AddPoints({7, 1}, 1);
}

void DrawPizza(Object& picture) {
  constexpr float kAge = 1.5f;
  const Example example(picture, kPageRows, 5, "LLLDRDRR");
  example.AddItem(ItemKind::Pizza, {6, 2}).Age(kAge);
  // With 4.5 of 6 seconds left this gives 20 * 0.75 + 1 = 16, in step with the bar.
  example.AddPoints({6, 1}, PizzaPoints(tiempoTotal - kAge));
  example.AddItem(ItemKind::Apple, {2, 4});
}

// The last move, up, leaves the head right below its own body, on cell {4, 2} of the piece.
void DrawBite(Object& picture) { Example(picture, kPageRows, 15, "LLLDRRRRRRDDLLLU").Daze(); }

}  // namespace

std::vector<TutorialPage> Tutorial() {
  return {{"snake_tutorial_steer", DrawSteering},
          {"snake_tutorial_apple", DrawApple},
          {"snake_tutorial_pizza", DrawPizza},
          {"snake_tutorial_crash", DrawBite}};
}

// The moves end on {8, 1}, the last cell of the lower row, so the head faces the lawn's edge.
void DrawCrash(Object& picture) { Example(picture, 2, 7, "LLLDRRRURDRRR").Daze(); }

}  // namespace merivalo::snake
