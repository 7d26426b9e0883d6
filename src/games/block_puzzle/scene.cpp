#include "games/block_puzzle/scene.h"

#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/block_puzzle/board.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/drag.h"
#include "games/block_puzzle/explosion.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/replay_fade.h"
#include "games/block_puzzle/resizers.h"
#include "games/block_puzzle/rewarded_button.h"
#include "games/block_puzzle/score_counter.h"
#include "games/block_puzzle/status_placer.h"
#include "games/block_puzzle/tray.h"
#include "games/block_puzzle/tutorial.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"

namespace merivalo::Blocks {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x3450C8), Color::Hex(0x1D2472)};
constexpr float kSquareOffset = 0.016f;
// From the right edge to where new pieces wait, out of sight.
constexpr float kSpawnDistance = 100;

AidButton& AddClearButton(Object& place) {
  Object& holder = place.Child("Clear");
  auto& button = holder.Add<AidButton>("block_puzzle/broom", Action{});
  holder.Add<RewardedButton>(button, 0.f, 0.f);
  holder.Stretch();
  return button;
}

// A darker band from one edge of the screen to the other.
Object& AddShelf(Object& area) {
  Object& shelf = area.Child("Shelf").Span({0, 0}, {1, kTrayShare}, {0, -8, -6, -8});
  shelf.Add<Gradient>(theme::kMidnight.WithAlpha(0.7f), theme::kMidnight.WithAlpha(0.45f));
  return shelf;
}

}  // namespace

void BuildScene(Object& root) {
  root.Child("Manager").Add<GameManager>();
  root.Add<AdaptingEventSystemDragThreshold>();
  GameScreen& screen = root.Add<GameScreen>(
      GameScreenLook{.title = "game_blocks", .backdrop = kBackdrop, .tutorial = Tutorial()});
  Object& stage = screen.BoardArea();
  Object& area = stage.Child("BoardAndTray");
  const StatusPlacer::Parts places{.board_and_tray = area,
                                   .board_slot = area.Child("BoardSlot"),
                                   .score = stage.Child("Score"),
                                   .best = stage.Child("Best"),
                                   .clear = stage.Child("Aid")};
  stage.Add<StatusPlacer>(places);
  Label& score = places.score.Add<StatBox>("kit_score", kBackdrop.Panel()).Value();
  Label& record = places.best.Add<StatBox>("kit_best", kBackdrop.Panel()).Value();
  AidButton& clear = AddClearButton(places.clear);

  Object& grid = places.board_slot.Child("Board");
  auto& resizer = grid.Add<BoardResizer>(kSquareOffset);
  Object& play_area = root.Child("PlayArea").Stretch();
  play_area.draw_order = theme::layer::kDragged;
  auto& drag = play_area.Child("Drag").Add<DraggingPieceContainer>(resizer);
  auto& board = grid.Add<Board>(resizer, drag);

  Object& shelf = AddShelf(area);
  const Object& spawn = shelf.Child("Spawn").Anchor(anchor::kRight).At(kSpawnDistance, 0);
  Object& tray = shelf.Child("Tray");
  tray.Add<PiecesAreaResizer>(grid);

  auto& game = play_area.Add<Game>(
      Game::Parts{.board = board,
                  .tray = tray.Add<DraggablePieceManager>(board, resizer, spawn),
                  .tray_group = tray.Add<CanvasGroup>(),
                  .drag = drag,
                  .score_counter = places.score.Add<PointsEffect>(score),
                  .record_text = record,
                  .effects = root.Child("Effects").Stretch(),
                  .clear_button = clear,
                  .pop_up = root.Child("NoMoreMoves").Inactive().Add<NoMoreMoves>(),
                  .bolts = play_area.Child("Bolts").Inactive().Add<GameOverLightning>(),
                  .replay_fade = root.Child("ReplayFade").Inactive().Add<ReplayFade>().object(),
                  .tutorial = *screen.Tutorial()});
  clear.OnClick.Add(&game, &Game::ClickRewarded);
  screen.AddHomeButton({&game, &Game::ClickHome});
  // Emptying the board pays out its crowns, so in a run a restart would mint them without end.
  if (!InCrownRush()) screen.AddRestartButton({&game, &Game::PlayAgain});
}

}  // namespace merivalo::Blocks
