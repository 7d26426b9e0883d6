/*
 * Builds the chess screen under a root object and hands its board, turn marks, undo button,
 * windows and end banner to one controller, which the home and restart buttons then call. The
 * tutorial pages show their positions on a scaled-down BoardView, the class the game itself uses.
 * Their marks are literal cells, column first and row from the top, so they must change together
 * with the position they belong to.
 */
#include "games/chess/scene.h"

#include <string_view>

#include "games/chess/board_view.h"
#include "games/chess/controller.h"
#include "games/chess/promotion_window.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/tutorial_page.h"
#include "shell/kit/level_window.h"

namespace merivalo::chess {
namespace {

constexpr float kExampleScale = 0.4f;

BoardView& AddExample(Object& picture, const Board& board, CellMarks marks) {
  BoardView& view = picture.Child("Example").Scaled(kExampleScale).Add<BoardView>();
  view.Show(board);
  view.Squares().Mark(std::move(marks));
  return view;
}

// The centre is in the view's own units, so it takes the same scale as the example. No offset is
// added: an example moved within the picture would leave the hand behind.
Vec2 InPicture(const BoardView& view, Cell cell) {
  return view.Squares().CenterOf(cell) * kExampleScale;
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"chess_tutorial_move",
       [](Object& picture) {
         const Board start = Board::Initial();
         BoardView& view =
             AddExample(picture, start, {.selected = Cell{6, 7}, .targets = {{5, 5}, {7, 5}}});
         AddTutorialHand(picture, InPicture(view, {5, 5}));
       }},
      {"chess_tutorial_special",
       [](Object& picture) {
         // Two moves share this page: the king on {4, 7} castles to {6, 7} with the rook from {7,
         // 7}, and the pawn on {0, 1} promotes on {0, 0}.
         const Board board = Picture(
             "....k... P....... ........ ........ "
             "........ ........ ........ ....K..R");
         BoardView& view =
             AddExample(picture, board, {.selected = Cell{4, 7}, .targets = {{6, 7}, {0, 0}}});
         AddTutorialHand(picture, InPicture(view, {6, 7}));
       }},
      {"chess_tutorial_end",
       [](Object& picture) {
         // The rook on row 0 gives check and the rook on row 1 covers the squares below, so the
         // cornered king is mated.
         const Board board = Picture(
             "k......R .......R ........ ........ "
             "........ ........ ........ ....K...");
         AddExample(picture, board, {}).ShowCheck(Cell{0, 0});
       }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_chess", .tutorial = Tutorial(), .status_height = TurnMark::kHeight});
  Object& board = screen.AddBoard(BoardView::kSize);
  auto& game = root.Add<Ctrl_GameAjedrez>(Ctrl_GameAjedrez::Parts{
      .board = board.Add<BoardView>(),
      .turns = TurnMarks(screen.Status(), SpriteOf(Ficha::rey, Color::blanco),
                         SpriteOf(Ficha::rey, Color::negro)),
      .undo = screen.AddAid("Undo", "icons/undo"),
      .levels = root.Child("Levels").Add<LevelWindow>(
          "chess_level_title", std::vector<LevelChoice>{{"Level1", "chess_level_1"},
                                                        {"Level2", "chess_level_2"},
                                                        {"Level3", "chess_level_3"}}),
      .promotion = root.Child("Promotion").Add<PromotionWindow>(),
      .pFin = board.Child("End").Span({0, 0.42f}, {1, 0.58f}).Add<Ctrl_FinAjedrez>()});
  // The buttons bind to the controller's address, so they can only be added once it exists.
  screen.AddHomeButton({&game, &Ctrl_GameAjedrez::ClickHome});
  screen.AddRestartButton({&game, &Ctrl_GameAjedrez::ClickRestart});
}

}  // namespace merivalo::chess
