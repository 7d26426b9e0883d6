/*
 * Builds the draughts screen: the game screen with its board, turn marks, undo button and level
 * window, all handed to one controller. The tutorial pages draw their examples with the same
 * BoardView as the match, filled from eight rows of text and shrunk. Their marks are given by hand
 * rather than worked out from the rules, so a changed picture needs its marks changed too.
 */
#include "games/checkers/scene.h"

#include "games/checkers/board_view.h"
#include "games/checkers/controller.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/level_window.h"

namespace merivalo::checkers {
namespace {

constexpr float kExampleScale = 0.49f;

BoardView& AddExample(Object& picture, std::string_view rows, float x = 0) {
  BoardView& board = picture.Child("Example").At(x, 0).Scaled(kExampleScale).Add<BoardView>();
  board.Show(Picture(rows));
  return board;
}

// Applies the scale and shift of AddExample to a square's centre, so that the hand points at that
// square of the shrunken board; `x` has to be the one given to AddExample.
Vec2 PointOf(Cell cell, float x = 0) {
  return BoardView::CenterOf(cell) * kExampleScale + Vec2{x, 0};
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"damas_tutorial_move",
       [](Object& picture) {
         AddExample(picture,
                    "x.x.x.x. .x.x.x.x x.x.x.x. ........ ........ .o.o.o.o o.o.o.o. .o.o.o.o")
             .MarkSelection(Cell{3, 5}, {{4, 4}, {2, 4}}, false);
         AddTutorialHand(picture, PointOf({4, 4}));
       }},
      {"damas_tutorial_capture",
       [](Object& picture) {
         BoardView& board = AddExample(
             picture, "x.x.x... .x...x.. x....... ...x.... ..o..... ........ o.o.o.o. ........");
         board.MarkSelection(Cell{2, 4}, {{4, 2}}, true);
         board.MarkThreatened({{3, 3}});
         AddTutorialHand(picture, PointOf({4, 2}));
       }},
      {"damas_tutorial_king",
       [](Object& picture) {
         // The king on (0, 6) looks past the empty squares (1, 5) and (2, 4), meets the man on (3,
         // 3) and lands right behind it on (4, 2).
         BoardView& board = AddExample(
             picture, "x....... .x...... ........ ...x.... ........ ........ O....... ........");
         board.MarkSelection(Cell{0, 6}, {{4, 2}}, true);
         board.MarkThreatened({{3, 3}});
         AddTutorialHand(picture, PointOf({4, 2}));
       }},
      {"damas_tutorial_end",
       [](Object& picture) {
         // The computer's man on (2, 6) is stuck: both squares ahead, (1, 7) and (3, 7), are
         // taken, and a jump over either would leave the board.
         AddExample(picture,
                    "........ ........ ........ ........ ........ ...o.... ..x..... .o.o....", -48)
             .MarkBlocked(Cell{2, 6});
         AddTutorialAid(picture, {86, 0}, "icons/undo");
       }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_checkers", .tutorial = Tutorial(), .status_height = TurnMark::kHeight});
  auto& game = root.Add<Ctrl_GameDamas>(Ctrl_GameDamas::Parts{
      .board = screen.AddBoard(BoardView::kSize).Add<BoardView>(),
      .turns = TurnMarks(screen.Status(), SpriteOf(Side::Human), SpriteOf(Side::Computer)),
      .undo = screen.AddAid("Undo", "icons/undo"),
      .levels = root.Child("Levels").Add<LevelWindow>(
          "damas_choose_level",
          std::vector<LevelChoice>{
              {"Easy", "damas_easy"}, {"Medium", "damas_medium"}, {"Hard", "damas_hard"}})});
  screen.AddHomeButton({&game, &Ctrl_GameDamas::ClickHome});
  screen.AddRestartButton({&game, &Ctrl_GameDamas::ClickRestart});
}

}  // namespace merivalo::checkers
