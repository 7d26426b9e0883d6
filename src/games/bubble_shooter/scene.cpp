/*
 * Builds the whole screen of the bubble shooter in one pass: the frame, the scored board, and a
 * field whose children hold the honeycomb, the gun and the falling bubbles. Clicks go two ways:
 * the swap aid calls the gun, the clean aid calls the manager. The manager is made near the end
 * because its parts name objects that must already exist. The view needs the manager's board in
 * turn, so it is given that board last.
 */
#include "games/bubble_shooter/scene.h"

#include "engine/render/mask.h"
#include "engine/render/shape.h"
#include "games/bubble_shooter/controller.h"
#include "games/bubble_shooter/gun.h"
#include "games/bubble_shooter/tutorial.h"
#include "games/bubble_shooter/views.h"
#include "games/bubble_shooter/zones.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/scored_board.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"

namespace merivalo::bubble_shooter {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x3B2F8F), Color::Hex(0x1B1548)};
// Added on both sides: a field of 340 by 560 gives a board of 348 by 568.
constexpr float kRim = 4;
constexpr float kRadius = 14;
constexpr Vec2 kBoardSize = kFieldSize + Vec2{kRim * 2, kRim * 2};

// Between the lowest row that may hold a bubble and the first that may not.
float DeadLineY() { return kTopY - (kDeadRow - 0.5f) * kRowHeight * kDiameter; }

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_bubble_shooter", .backdrop = kBackdrop, .tutorial = Tutorial()});
  auto& stage = screen.BoardArea().Add<ScoredBoard>(kBoardSize);
  Object& board = stage.Board();
  // The outer radius, 14 + 4 = 18, keeps the rim evenly thick around the field's corners of 14.
  board.Add<Gradient>(Color::Hex(0x231C66), Color::Hex(0x120E38), kRadius + kRim);
  Object& field = board.Child("Field").Sized(kFieldSize);
  field.Add<Mask>(kRadius);
  board.Child("Rim").Stretch().Add<Shape>(Color::Hex(0x7A62E8), kRadius + kRim).stroke = kRim;

  // No height is needed: DeadLine paints its thickness around its own y = 0.
  field.Child("DeadLine").At(0, DeadLineY()).Sized(kFieldSize.x - 12, 0).Add<DeadLine>();
  // The manager reads the board that the view shows, so the view starts without one.
  static const Honeycomb kNone(0);
  auto& honeycomb = field.Child("Honeycomb").Stretch().Add<HoneycombView>(kNone);
  BubblePuzzleGun& gun = field.Child("Gun").Stretch().Add<BubblePuzzleGun>();
  gun.object().Add<PlayZone>(gun);
  // Across the way from the gun to the dead line, through which every shot flies.
  const float bottom = kGunPlace.y + kDiameter, top = DeadLineY() - kDiameter;
  // The gun's place is at y = -218, so the bottom edge lies at -218 + 34 = -184; the area is
  // centred between both edges.
  Object& trigger =
      field.Child("Trigger").At(0, (bottom + top) / 2).Sized(kFieldSize.x, top - bottom);
  gun.triggers.push_back(&trigger.Add<BubbleTrigger>());
  auto& falling = field.Child("Falling").Stretch().Add<FallingBubbles>();
  Object& effects = field.Child("Effects").Stretch();

  AidButton& swap = screen.AddAid("Swap", "bubble_shooter/swap", theme::kGold);
  swap.OnClick.Add(&gun, &BubblePuzzleGun::SwitchBubble);
  gun.swapButton = &swap;
  AidButton& clean = screen.AddAid("Clean", "bubble_shooter/clean");
  clean.ShowAdMark(true);

  auto& game = root.Add<BubblePuzzleManager>(BubblePuzzleManager::Parts{
      .honeycomb = honeycomb,
      .falling = falling,
      .effects = effects,
      .score = stage.Score().Add<StatBox>("kit_score", kBackdrop.Panel()),
      .best = stage.Best().Add<StatBox>("kit_best", kBackdrop.Panel()),
      .clean = clean});
  // The view keeps a pointer, so this board must live for as long as the view draws it.
  honeycomb.Show(game.Board());
  clean.OnClick.Add(&game, &BubblePuzzleManager::UseRewarded);
}

}  // namespace merivalo::bubble_shooter
