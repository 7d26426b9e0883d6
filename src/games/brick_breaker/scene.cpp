/*
 * Assembles the game under one root object: the screen with its tutorial, the board, the field
 * with its wall and paddle, and the score boxes. The order matters, because components reach each
 * other through the hub and the controller as soon as they are created.
 */
#include "games/brick_breaker/scene.h"

#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/paddle.h"
#include "games/brick_breaker/score.h"
#include "games/brick_breaker/spawner.h"
#include "games/brick_breaker/tutorial.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/scored_board.h"
#include "shell/kit/text.h"

namespace merivalo::brick_breaker {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x4A2A96), Color::Hex(0x1B1548)};
constexpr Vec2 kBoardSize = kFieldSize + Vec2{8, 8};

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(
      GameScreenLook{.title = "game_brick_breaker", .backdrop = kBackdrop, .tutorial = Tutorial()});
  auto& stage = screen.BoardArea().Add<ScoredBoard>(kBoardSize);
  Object& inside = DrawCabinet(stage.Board());
  // Its height on the field has to wait for the tuning, which comes with the controller.
  Object& danger_line = inside.Child("DangerLine").Sized(kFieldSize.x, 0);
  danger_line.Add<DangerLine>();
  Object& hint = inside.Child("Hint").At(0, -30).Sized(300, 64).Inactive();
  AddText(hint, "bricks_hint_launch", theme::Paragraph(20, theme::kMist));

  // The hub goes first, as the field subscribes to it on creation. The controller needs the field,
  // and the paddle reads the controller's tuning.
  root.Add<EventsManager>();
  Field& field = inside.Add<Field>();
  const Tuning& tuning = root.Add<Arkanoid_GameManager>(field).tuning;
  // The top edge of the losing row: row -12 is centred at -120, so the line lies at -109.5.
  danger_line.position.y = CellCenter(0, tuning.gameOverHeight).y + kCellSize.y / 2;
  field.Bricks().Add<BrickSpawner>();
  Object& paddle = inside.Child("Paddle");
  paddle.Add<Player>(hint);
  // Moves the paddle from the end of the children to just before the balls.
  paddle.SetSiblingIndex(field.Balls().SiblingIndex());

  auto& score = stage.Score().Add<StatBox>("kit_score", kBackdrop.Panel());
  root.Add<Score>(score, stage.Best().Add<StatBox>("kit_best", kBackdrop.Panel()));
}

}  // namespace merivalo::brick_breaker
