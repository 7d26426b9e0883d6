/*
 * Builds the four-in-a-row scene and the example boards of its tutorial. BuildScene makes the
 * screen first, because the board, the turn marks and the two special disc buttons are all
 * attached to it, and then passes them to the game component as its parts. The tutorial pages are
 * functions that fill a picture with the same Ctrl_Caja that the game uses, so an example needs
 * only its rows and a hovering disc.
 */
#include "games/four_in_a_row/scene.h"

#include "engine/render/image.h"
#include "games/four_in_a_row/controller.h"
#include "games/four_in_a_row/result_view.h"
#include "shell/frame/game_screen.h"

namespace merivalo::four_in_a_row {
namespace {

using Tipo = CtrlFicha::Tipo;

// `rows` from the bottom up, with O for the human's discs, X for the computer's and * for a four.
Ctrl_Caja& AddExample(Object& picture, std::initializer_list<std::string_view> rows) {
  Ctrl_Caja& board = picture.Child("Example").At(0, -2).Scaled(0.46f).Add<Ctrl_Caja>();
  for (int row = 0; const std::string_view discs : rows) {
    for (int column = 0; column < numPosicionesX; ++column) {
      // Each row string needs seven characters, one for each column, since all seven are read.
      if (discs[column] == '.') continue;
      CtrlFicha& disc =
          board.Place({column, row}, discs[column] == 'X' ? Player::Computer : Player::Human);
      // A '*' was placed as a human disc above, so a marked four is the human's: in the page for
      // the four the marks fall on (1,0), (2,1), (3,2) and (4,3), an ascending diagonal.
      if (discs[column] == '*') disc.MarkAsWinner();
    }
    ++row;
  }
  return board;
}

void Hover(Ctrl_Caja& board, int column, Tipo kind) {
  board.AimAt(column);
  board.Hovering().Snap();
  board.Hovering().Disc().Show(Player::Human, kind);
  if (kind != Tipo::Normal) board.Hovering().Disc().object().Scaled(1.35f);
  board.Hovering().object().SetActive(true);
}

// Drops `kind` into the middle column, and crosses out the discs that it will destroy.
void AddSpecialExample(Object& picture, Tipo kind, std::initializer_list<Cell> doomed) {
  // The middle column holds three discs here, so the special disc would land in row 3. A bomb
  // there takes (3,2) below it, (2,3) and (4,3); a hammer takes rows 0 to 2 of the column.
  Ctrl_Caja& board = AddExample(picture, {".OXXOO.", "..OXX..", "..XOX..", "..O.X.."});
  Hover(board, 3, kind);
  for (const Cell cell : doomed) {
    board.object()
        .Child("Doomed")
        .At(Ctrl_Caja::CenterOf(cell))
        .Sized(38, 38)
        .Add<Image>("icons/close", theme::kInk);
  }
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"FC_tutorial_drop",
       [](Object& picture) {
         Hover(AddExample(picture, {"..OXO..", "...X..."}), 4, Tipo::Normal);
         AddTutorialHand(picture, {24, 20});
       }},
      {"FC_tutorial_four",
       [](Object& picture) { AddExample(picture, {".*XXXO.", "..*OX..", "...*X..", "....*.."}); }},
      {"FC_tutorial_bomb",
       [](Object& picture) { AddSpecialExample(picture, Tipo::Bomba, {{3, 2}, {2, 3}, {4, 3}}); }},
      {"FC_tutorial_hammer",
       [](Object& picture) {
         AddSpecialExample(picture, Tipo::Martillo, {{3, 0}, {3, 1}, {3, 2}});
       }},
  };
}

AidButton& AddSpecialDisc(GameScreen& screen, const char* name, Sprite picture) {
  AidButton& button = screen.AddAid(name, picture);
  button.Icon()->color = kWhite;
  button.Icon()->object().Sized(34, 34);
  return button;
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_four_in_a_row", .tutorial = Tutorial(), .status_height = TurnMark::kHeight});
  Object& board = screen.AddBoard(Ctrl_Caja::kSize);
  root.Add<FC_Ctrl_Game>(FC_Ctrl_Game::Parts{
      .ctrlCaja = board.Add<Ctrl_Caja>(),
      .result = board.Child("Result").DockTop(Ctrl_Caja::kHoverHeight).Add<ResultView>(),
      .turns = TurnMarks(screen.Status(), SpriteOf(Player::Human), SpriteOf(Player::Computer)),
      .bomb = AddSpecialDisc(screen, "Bomb", "four_in_a_row/bomb"),
      .hammer = AddSpecialDisc(screen, "Hammer", "four_in_a_row/hammer")});
}

}  // namespace merivalo::four_in_a_row
