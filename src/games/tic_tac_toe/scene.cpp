/*
 * Puts the screen together and wires the match to it. GameScreen is added first, because the
 * board, the turn marks and the undo button that the manager receives are all made through it. The
 * tutorial pages draw their examples with the same BoardView as the match.
 */
#include "games/tic_tac_toe/scene.h"

#include "games/tic_tac_toe/board_view.h"
#include "games/tic_tac_toe/controller.h"
#include "shell/frame/game_screen.h"

namespace merivalo::tic_tac_toe {
namespace {

constexpr Mark O = Mark::Human, X = Mark::Bot, _ = Mark::Empty;

BoardView& AddExample(Object& picture, const Board& marks) {
  BoardView& board = picture.Child("Example").Scaled(0.46f).Add<BoardView>();
  board.Show(marks);
  return board;
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"ttt_tutorial_mark",
       [](Object& picture) {
         AddExample(picture, {O, _, _, _, X, _, _, _, _});
         AddTutorialHand(picture, {49, 48});
       }},
      {"ttt_tutorial_line",
       [](Object& picture) {
         // The struck cells are given by hand and must be those of the three O above: 0, 4 and 8.
         AddExample(picture, {O, X, _, _, O, X, _, _, O}).StrikeThrough({0, 4, 8});
       }},
      {"ttt_tutorial_streak",
       [](Object& picture) { AddExample(picture, {O, X, O, O, X, X, X, O, O}); }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_tic_tac_toe", .tutorial = Tutorial(), .status_height = TurnMark::kHeight});
  auto& game = root.Add<TTT_GameManager>(TTT_GameManager::Parts{
      .board = screen.AddBoard(BoardView::kSize).Add<BoardView>(),
      .turns = TurnMarks(screen.Status(), SpriteOf(Mark::Human), SpriteOf(Mark::Bot)),
      .undo = screen.AddAid("Undo", "icons/undo")});
  // The button is bound to the manager, so it can be added only once that exists.
  screen.AddHomeButton({&game, &TTT_GameManager::PressHomeButton});
}

}  // namespace merivalo::tic_tac_toe
