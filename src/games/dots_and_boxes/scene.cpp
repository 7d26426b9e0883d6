#include "games/dots_and_boxes/scene.h"

#include "engine/render/image.h"
#include "games/dots_and_boxes/board_view.h"
#include "games/dots_and_boxes/controller.h"
#include "games/dots_and_boxes/tutorial.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/counters.h"

namespace merivalo::dots_and_boxes {
namespace {

constexpr float kClockHeight = 6;
constexpr float kClockGap = 6;

// The player's square on a plate takes its side's colour, a face and, for the one ahead, a crown.
SideMark AddSideMark(TurnMark& mark, Color color) {
  Object& square = mark.Piece();
  square.Get<Image>()->color = color;
  Image& face = square.Child("Face").Stretch({6, 5, 7, 5}).Add<Image>(SpriteOf(Face::Indiferente));
  Object& crown = square.Child("Crown").At(0, 21).Sized(24, 20).Rotated(-12).Inactive();
  crown.Add<Image>("kit/crown");
  return {face, crown};
}

}  // namespace

void BuildScene(Object& root) {
  const Configuration config = Configuration::Load();
  const Palette palette = PaletteAt(config.colours);
  GameScreen& screen = root.Add<GameScreen>(
      GameScreenLook{.title = "game_dots_and_boxes",
                     .tutorial = Tutorial(),
                     .status_height = TurnMark::kHeight + kClockGap + kClockHeight});
  Object& plates = screen.Status().Child("Plates").DockTop(TurnMark::kHeight);
  TurnMarks turns(plates, "dots_and_boxes/box", "dots_and_boxes/box");
  ProgressBar& clock = screen.Status()
                           .Child("TurnClock")
                           .DockBottom(kClockHeight, {.right = 4, .left = 4})
                           .Add<ProgressBar>(palette.player1);
  clock.value = 1;
  Object& board = screen.AddBoard(BoardView::SizeFor(config.dots));
  auto& game = root.Add<Ctrl_Matriz>(Ctrl_Matriz::Parts{
      .config = config,
      .board = board.Add<BoardView>(config.dots, palette),
      .turns = turns,
      .player1 = AddSideMark(turns.Human(), palette.player1),
      .player2 = AddSideMark(turns.Computer(), palette.player2),
      .clock = clock,
      .undo = screen.AddAid("Undo", "icons/undo"),
  });
  screen.AddHomeButton({&game, &Ctrl_Matriz::ClickMenu});
  // Against a stand-in for a remote player there is no replay, and the button leads home.
  screen.AddRestartButton({&game, &Ctrl_Matriz::ClickReiniciar})
      .object()
      .SetActive(!config.fake_bot);
}

}  // namespace merivalo::dots_and_boxes
