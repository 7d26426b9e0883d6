/*
 * Builds the object tree of the dots-and-boxes screen and wires it to its controller. The stored
 * configuration is loaded once, and its colours and board size shape the plates, clock, board and
 * score window alike. The controller receives the finished widgets in one Parts value, so most of
 * the tree has to stand before it is added. The buttons that call its methods come last, because
 * they bind its address.
 */
#include "games/dots_and_boxes/scene.h"

#include "engine/render/image.h"
#include "games/dots_and_boxes/board_view.h"
#include "games/dots_and_boxes/canvas_helper.h"
#include "games/dots_and_boxes/controller.h"
#include "games/dots_and_boxes/tutorial.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/counters.h"
#include "shell/kit/header_bar.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"

namespace merivalo::dots_and_boxes {
namespace {

constexpr float kClockHeight = 6;
// Nothing is placed here: the plates dock to the top of the status strip and the clock to its
// bottom, so the extra height leaves a gap between them.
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

// Both sides' squares, faces and boxes, side by side on a card.
ScoreWindow AddScoreWindow(Object& root, const Palette& palette) {
  auto& window = root.Child("Scores").Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth, 250}, .title = "kit_score"});
  ScoreWindow scores{.window = window, .faces = {}, .scores = {}};
  // The lambda captures a component that lives in the object tree, not a local value, so it can
  // still be called after this function has returned.
  window.AddCloseButton({&window, [&window] { window.Hide(); }});
  Object& row =
      window.Card().Child("Sides").Stretch({PopUpWindow::kTitleHeight, PopUpWindow::kPadding,
                                            PopUpWindow::kPadding, PopUpWindow::kPadding});
  for (int seat = 0; seat < 2; ++seat) {
    // Each seat takes half of the width: seat 0 spans 0 to 0.5, and seat 1 spans 0.5 to 1.
    Object& side =
        row.Child(seat == 0 ? "Player1" : "Player2")
            .Span({0.5f * static_cast<float>(seat), 0}, {0.5f * static_cast<float>(seat + 1), 1});
    Object& square = side.Child("Square").Pin({0.5f, 1}).At(0, -50).Sized(88, 88);
    square.Add<Image>("dots_and_boxes/box", seat == 0 ? palette.player1 : palette.player2);
    scores.faces[seat] =
        &square.Child("Face").Stretch({14, 12, 16, 12}).Add<Image>(SpriteOf(Face::Indiferente));
    scores.scores[seat] =
        &side.Child("Boxes").DockBottom(56).Add<Label>("0", theme::Bold(40, theme::kInk));
  }
  return scores;
}

}  // namespace

void BuildScene(Object& root) {
  const Configuration config = Configuration::Load();
  const Palette palette = PaletteAt(config.colours);
  // The canvas keeps a child over the safe area of the screen, and hears when the window resizes.
  root.Child("SafeArea");
  root.Add<CanvasHelper>();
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
  // The braced values are evaluated in the order written, so Undo is added before the Rate and
  // Settings aids below, and the score window joins the root after the game screen. Reordering the
  // fields can therefore change the order of the buttons.
  auto& game = root.Add<Ctrl_Matriz>(Ctrl_Matriz::Parts{
      .config = config,
      .board = board.Add<BoardView>(config.dots, palette),
      .turns = turns,
      .player1 = AddSideMark(turns.Human(), palette.player1),
      .player2 = AddSideMark(turns.Computer(), palette.player2),
      .clock = clock,
      .undo = screen.AddAid("Undo", "icons/undo"),
      .sound = screen.Header().AddLeft("Sound", "icons/sound_on", {}),
      .objFinPartida = AddScoreWindow(root, palette),
  });
  screen.AddAid("Rate", "icons/star", theme::kGold).OnClick.Add(&game, &Ctrl_Matriz::MostrarRate);
  screen.AddAid("Settings", "icons/settings", theme::kViolet)
      .OnClick.Add(&game, &Ctrl_Matriz::ClickSettings);
  screen.AddHomeButton({&game, &Ctrl_Matriz::ClickMenu});
  // Against a stand-in for a remote player there is no replay, and the button leads home.
  screen.AddRestartButton({&game, &Ctrl_Matriz::ClickReiniciar})
      .object()
      .SetActive(!config.fake_bot);
}

}  // namespace merivalo::dots_and_boxes
