/*
 * Puts the SOS screen together below a root object. The saved settings come first, as they give
 * the board its shape and the beach its colours; then the screen, its status strip and the board
 * are made and handed to Ctrl_Game as one set of parts. The buttons that call the controller are
 * added last. The tutorial pages draw their examples with the same BoardView as the game, at half
 * size.
 */
#include "games/sos/scene.h"

#include "engine/render/image.h"
#include "games/sos/beach_view.h"
#include "games/sos/board_view.h"
#include "games/sos/controller.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/header_bar.h"

namespace merivalo::sos {
namespace {

// Added to the height of the turn marks, this gives the height of the status strip.
constexpr float kBeachHeight = 62;
// Names of one character let the example boards below be read as a picture of the grid.
constexpr Letter S = Letter::S, O = Letter::O, _ = Letter::None;

// A 5 x 5 board from `rows`, the top one first, with the human's letters in `mine`.
BoardView& AddExample(Object& picture, std::initializer_list<std::initializer_list<Letter>> rows,
                      std::initializer_list<Cell> theirs = {}) {
  BoardView& board = picture.Child("Example").Scaled(0.5f).Add<BoardView>(GridShape{5, 5});
  // Row 0 is at the bottom but the lists begin at the top, so five rows are written to rows 4, 3,
  // 2, 1 and 0.
  int row = static_cast<int>(rows.size()) - 1;
  for (const auto& letters : rows) {
    int column = 0;
    for (const Letter letter : letters) {
      const Cell cell{column++, row};
      // Cells in `theirs` take the second colour and other letters the first. Blanks are never
      // written, so a listed cell without a letter changes nothing.
      const bool computers = std::ranges::find(theirs, cell) != theirs.end();
      if (letter != Letter::None)
        board.At(cell).Write(letter, computers ? lColores[1] : lColores[0]);
    }
    --row;
  }
  return board;
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"sos_tutorial_write",
       [](Object& picture) {
         // The S is in the first colour at {1, 3}; the O at {2, 2} is in the second.
         AddExample(
             picture,
             {{_, _, _, _, _}, {_, S, _, _, _}, {_, _, O, _, _}, {_, _, _, _, _}, {_, _, _, _, _}},
             {{2, 2}});
         AddTutorialHand(picture, {28, -26});
       }},
      {"sos_tutorial_score",
       [](Object& picture) {
         BoardView& board = AddExample(
             picture,
             {{_, _, _, _, _}, {S, O, S, _, _}, {_, _, O, _, _}, {_, _, S, _, _}, {_, _, _, _, _}});
         // Each stroke is given by the middle of its line and a direction. The first covers {0, 3}
         // to {2, 3}, the second {2, 1} to {2, 3}, so both use the S at {2, 3}.
         board.AddStroke({{1, 3}, {1, 0}}, lColores[0]).scale = {1, 1};
         board.AddStroke({{2, 2}, {0, 1}}, lColores[0]).scale = {1, 1};
       }},
      {"sos_tutorial_clock",
       [](Object& picture) {
         Object& bar = picture.Child("Clock").At(0, 10).Sized(200, 14);
         bar.Add<ProgressBar>(lColores[0]).value = 0.35f;
         picture.Child("Icon").At(0, -34).Sized(48, 48).Add<Image>("icons/clock");
       }},
      {"sos_tutorial_end",
       [](Object& picture) {
         // No cell is blank, as on the full board that ends a match. The six listed cells show the
         // second colour.
         AddExample(
             picture,
             {{S, O, S, S, O}, {O, S, O, S, S}, {S, O, S, O, S}, {O, S, O, S, O}, {S, O, S, O, S}},
             {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 3}});
       }},
  };
}

// The picture is the sprite of the letter itself, tinted with the ink colour. The button is
// returned because the controller needs it among its parts.
AidButton& AddLetterButton(GameScreen& screen, const char* name, Letter letter) {
  AidButton& button = screen.AddAid(name, SpriteOf(letter), theme::kCream);
  button.Icon()->color = theme::kInk;
  return button;
}

}  // namespace

void BuildScene(Object& root) {
  const SosSettings settings = LoadSettings();
  GameScreen& screen = root.Add<GameScreen>(
      GameScreenLook{.title = "game_sos",
                     .backdrop = {.top = Color::Hex(0x1E1B4B), .bottom = Color::Hex(0x1D4E89)},
                     .tutorial = Tutorial(),
                     .status_height = TurnMark::kHeight + kBeachHeight});
  Object& plates = screen.Status().Child("Plates").DockTop(TurnMark::kHeight);
  // The beach is 58 high, which leaves 4 of its 62 units free between it and the plates.
  Object& beach = screen.Status().Child("Beach").DockBottom(kBeachHeight - 4);
  auto& game = root.Add<Ctrl_Game>(
      Ctrl_Game::Parts{.board = screen.AddBoard(BoardView::kSize).Add<BoardView>(settings.shape),
                       .beach = beach.Add<BeachView>(settings.color1, settings.color2),
                       .turns = TurnMarks(plates, "sos/cap", "sos/cap"),
                       .letraSelecS = AddLetterButton(screen, "LetterS", Letter::S),
                       .letraSelecO = AddLetterButton(screen, "LetterO", Letter::O),
                       .undo = screen.AddAid("Undo", "icons/undo")},
      settings);
  // These handlers keep the address of `game`, so the controller has to exist before they are
  // made.
  screen.AddHomeButton({&game, &Ctrl_Game::Menu});
  screen.AddRestartButton({&game, &Ctrl_Game::Reiniciar});
  screen.Header().AddRight("Help", "icons/help", {&game, &Ctrl_Game::MostrarTutorial});
}

}  // namespace merivalo::sos
