/*
 * Builds the screen of a match and the three pages of its tutorial. BuildScene makes the
 * GameScreen first, hangs the board and the two statistics on it, and hands references to these to
 * Ctrl_2048. The home and restart buttons come last, as they call the controller. The tutorial's
 * pictures are made of the same BoardView and tiles as the match, at a smaller scale.
 */
#include "games/two_four_eight/scene.h"

#include "engine/render/image.h"
#include "games/two_four_eight/board_view.h"
#include "games/two_four_eight/controller.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/counters.h"
#include "shell/kit/row.h"

namespace merivalo::two_four_eight {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x6A2F86), theme::kNight};

void AddExample(Object& picture, const Board& board) {
  picture.Child("Example").Scaled(0.47f).Add<BoardView>().Show(board);
}

// Two equal tiles, an arrow, and what they make.
void AddSum(Object& picture, int value, float y) {
  const auto add_tile = [&](int number, float x) {
    picture.Child("Tile").At(x, y).Scaled(0.8f).Add<Ctrl_CuadradoNum>(number);
  };
  // A tile of 72 scaled by 0.8 is 57.6 wide, so centres 64 apart leave a gap of 6.4.
  add_tile(value, -88);
  add_tile(value, -24);
  picture.Child("Arrow").At(32, y).Sized(26, 26).Add<Image>("icons/right");
  add_tile(2 * value, 88);
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"j2048_tutorial_slide",
       [](Object& picture) {
         // Four rows of four. The tiles already rest against the right edge, as a swipe to the
         // right leaves them.
         AddExample(picture, {0, 0, 4, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 2, 8});
         AddTutorialSwipe(picture, {-60, 20}, {10, 20});
       }},
      {"j2048_tutorial_merge",
       [](Object& picture) {
         AddSum(picture, 2, 38);
         AddSum(picture, 32, -38);
       }},
      {"j2048_tutorial_end",
       [](Object& picture) {
         // A full board with no equal neighbours in a row or a column, so CanMove is false for it.
         AddExample(picture, {2, 4, 2, 8, 8, 16, 4, 2, 32, 64, 16, 4, 512, 256, 64, 8});
       }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{.title = "game_2048",
                                                           .backdrop = kBackdrop,
                                                           .tutorial = Tutorial(),
                                                           .status_height = StatBox::kHeight});
  Object& status = ShareWidth(screen.Status());
  // Parts holds references, so these objects must exist before the controller and stay while it
  // uses them.
  auto& game = root.Add<Ctrl_2048>(Ctrl_2048::Parts{
      .board = screen.AddBoard(BoardView::kSize).Add<BoardView>(),
      .largest = status.Child("Largest").Add<StatBox>("j2048_largest", kBackdrop.Panel()),
      .txtPuntos = AddStatLine(status.Child("Best"), kBackdrop.Panel())});
  screen.AddHomeButton({&game, &Ctrl_2048::ClickMenu});
  screen.AddRestartButton({&game, &Ctrl_2048::ClickRestart});
}

}  // namespace merivalo::two_four_eight
