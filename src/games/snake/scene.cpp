#include "games/snake/scene.h"

#include "engine/render/label.h"
#include "games/common/tutorial_pager.h"
#include "games/snake/board_view.h"
#include "games/snake/controller.h"
#include "games/snake/pictures.h"
#include "games/snake/rewarded_panel.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/counters.h"
#include "shell/kit/header_bar.h"

namespace merivalo::snake {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x174E6B), theme::kNight};
constexpr float kStatusHeight = 42;

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{.title = "game_snake",
                                                           .backdrop = kBackdrop,
                                                           .tutorial = Tutorial(),
                                                           .status_height = kStatusHeight});
  Object& status = screen.Status();
  auto& score = status.Child("Score").Span({0, 0}, {0.39, 1}).Add<PillCounter>("snake/apple");
  auto& best =
      status.Child("Best").Span({0.42, 0}, {1, 1}).Add<PillCounter>("icons/trophy", theme::kGold);
  best.Icon().Scaled(0.8f);
  best.Number().style.size = 17;

  auto& game = root.Add<Ctrl_GameSnake>(
      Ctrl_GameSnake::Parts{.board = screen.AddBoard(BoardView::kSize).Add<BoardView>(),
                            .score = score,
                            .txtRecord = best.Number()});
  screen.AddHomeButton({&game, &Ctrl_GameSnake::ClickHome});
  screen.Header().AddRight("Restart", "icons/replay", {&game, &Ctrl_GameSnake::ClickRestart});
  root.Child("RewardedPanel").Add<SnakeRewardedPanel>(game);
  root.Child("Pager").Add<Ctrl_TutorialBuscaminas>(Tutorial(),
                                                   Action{&game, &Ctrl_GameSnake::IniciarSnake});
}

}  // namespace merivalo::snake
