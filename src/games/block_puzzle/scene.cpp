#include "games/block_puzzle/scene.h"

#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "games/block_puzzle/board.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/drag.h"
#include "games/block_puzzle/effects.h"
#include "games/block_puzzle/explosion.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/resizers.h"
#include "games/block_puzzle/rewarded_button.h"
#include "games/block_puzzle/tray.h"
#include "games/block_puzzle/tutorial.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/header_bar.h"

namespace merivalo::Blocks {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x3450C8), Color::Hex(0x1D2472)};
constexpr Color kPlateColor = Color::Hex(0x1F2A80);
constexpr float kStatusHeight = 48;
constexpr float kClearButtonWidth = 60;
// The tray's part of the height that it shares with the board.
constexpr float kTrayShare = 0.26f;
constexpr float kSquareOffset = 0.016f;
// From the right edge to where new pieces wait, out of sight.
constexpr float kSpawnDistance = 100;

Object& AddScoreRow(Object& status) {
  Object& row = status.Child("Scores").Stretch({.right = kClearButtonWidth + theme::kGap});
  row.Add<HorizontalLayout>(
      LayoutOptions{.spacing = theme::kGap, .expand_width = true, .expand_height = true});
  return row;
}

AidButton& AddClearButton(Object& status) {
  Object& holder = status.Child("Clear").Sized(kClearButtonWidth, kStatusHeight);
  auto& button = holder.Add<AidButton>("block_puzzle/broom", Action{}, theme::kGold);
  holder.Add<RewardedButton>(button, 0.f, 0.f);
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
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{.title = "game_blocks",
                                                           .backdrop = kBackdrop,
                                                           .tutorial = TutorialPages(),
                                                           .status_height = kStatusHeight});
  Object& scores = AddScoreRow(screen.Status());
  Label& score = scores.Child("Score").Add<StatBox>("kit_score", kPlateColor).Value();
  Label& record = scores.Child("Best").Add<StatBox>("kit_best", kPlateColor).Value();
  record.style.color = theme::kGold;
  AidButton& clear = AddClearButton(screen.Status());

  Object& area = screen.BoardArea();
  Object& grid =
      area.Child("BoardSlot").Span({0, kTrayShare}, {1, 1}, {.bottom = 6}).Child("Board");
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
                  .score_counter = scores.Add<PointsEffect>(score),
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
  if (!InCrownRush())
    screen.Header().AddRight("Restart", "icons/replay", {&game, &Game::PlayAgain});
}

}  // namespace merivalo::Blocks
