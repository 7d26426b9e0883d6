#include "games/snake/scene.h"

#include "engine/render/image.h"
#include "games/common/plain_tutorial.h"
#include "games/snake/board_view.h"
#include "games/snake/controller.h"
#include "games/snake/pictures.h"
#include "games/snake/rewarded_panel.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/scored_board.h"
#include "shell/kit/counters.h"

namespace merivalo::snake {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x174E6B), theme::kNight};

// The apple of the score: beside its lines on a wide plate, over the plate when it stands tall
// beside the board and has no room to spare.
class ScoreApple : public Component {
  void Update() override {
    const Vec2 plate = object().Parent()->Size();
    const bool wide = plate.x >= 2.5f * plate.y;
    if (wide == wide_) return;
    wide_ = wide;
    if (wide) {
      object().Pin(anchor::kLeft).At(26, 0).Sized(30, 30);
    } else {
      object().Pin(anchor::kTop).At(0, 14).Sized(24, 24);
    }
  }

  std::optional<bool> wide_;
};

}  // namespace

void BuildScene(Object& root) {
  // The scene's own pager is its tutorial, so the pause menu has none to show.
  GameScreen& screen =
      root.Add<GameScreen>(GameScreenLook{.title = "game_snake", .backdrop = kBackdrop});
  auto& stage = screen.BoardArea().Add<ScoredBoard>(BoardView::kSize);
  auto& score = stage.Score().Add<StatBox>("kit_score", kBackdrop.Panel());
  Object& apple = score.object().Child("Apple");
  apple.Add<Image>("snake/apple");
  apple.Add<ScoreApple>();
  auto& game = root.Add<Ctrl_GameSnake>(
      Ctrl_GameSnake::Parts{.board = stage.Board().Add<BoardView>(),
                            .score = score,
                            .manzanaAnim = apple,
                            .txtRecord = AddStatLine(stage.Best(), kBackdrop.Panel())});
  screen.AddHomeButton({&game, &Ctrl_GameSnake::ClickHome});
  screen.AddRestartButton({&game, &Ctrl_GameSnake::ClickRestart});
  root.Child("RewardedPanel").Add<SnakeRewardedPanel>(game);
  // The scene opens with it, and the run starts as it closes from its last page.
  root.Child("Pager")
      .Add<Ctrl_TutorialBuscaminas>(Tutorial(), Action{&game, &Ctrl_GameSnake::IniciarSnake})
      .Open();
}

}  // namespace merivalo::snake
