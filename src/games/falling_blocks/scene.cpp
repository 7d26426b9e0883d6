/*
 * Builds the whole game screen once, from the outside in: the screen, a scored board of fixed
 * size, then the well on its left and a side column with the preview and the hold button. The
 * manager comes last because it takes references to these parts, and the buttons are tied to it
 * after that. No rule of play is decided here; the code only lays out, connects and passes on the
 * tuning.
 */
#include "games/falling_blocks/scene.h"

#include "engine/render/shape.h"
#include "games/falling_blocks/controller.h"
#include "games/falling_blocks/well_view.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/scored_board.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/slab_button.h"

namespace merivalo::falling_blocks {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x2B3A8F), theme::kNight};
constexpr float kSideWidth = 76;
constexpr float kGap = 6;
// With a well of 262 by 512 this comes to 344 by 518.
constexpr Vec2 kStage{kWellSize.x + kGap + kSideWidth, kWellSize.y + 6};
// Both centres are measured from the middle of the stage: the well sits at -41 and ends at 90, the
// side column sits at 134 and starts at 96, which leaves the gap of 6.
constexpr float kWellX = -kStage.x / 2 + kWellSize.x / 2;
constexpr float kSideX = kStage.x / 2 - kSideWidth / 2;
// Four blocks in a line are 52 long at this size, which still fits the slot's height and the
// panel's width.
constexpr float kPreviewCell = 13;
constexpr float kSlotHeight = 52;

// The designer's values, tuned by playing.
constexpr Tuning kTuning{.scorePerLine = 10,
                         .magnetUses = 2,
                         .magnetCoolDown = 20,
                         .gameSpeed = 1,
                         .timeToDownPiece = 0.7f,
                         .timeToSettlePiece = 0.5f,
                         .lineCompleteAnimation = 0.22f,
                         .magnetAnimationSpeed = 22};

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(
      GameScreenLook{.title = "game_tetris", .backdrop = kBackdrop, .tutorial = Tutorial()});
  auto& stage = screen.BoardArea().Add<ScoredBoard>(kStage);
  Object& board = stage.Board();
  Object& touch = board.Child("Touch").Stretch();
  // Raised by 3, the well touches the top of the stage and leaves 6 below it, room for the darker
  // edge that WellView draws 5 under its frame.
  Object& well = board.Child("Well").At(kWellX, 3).Sized(kWellSize);
  auto& well_view = well.Add<WellView>();

  Object& side = board.Child("Side").At(kSideX, 0).Sized(kSideWidth, kStage.y);
  const float top = kStage.y / 2;
  const float panel_height = kPreviewLength * kSlotHeight + 10;
  Object& panel =
      side.Child("Preview").At(0, top - panel_height / 2).Sized(kSideWidth, panel_height);
  panel.Add<Shape>(kBackdrop.Panel(), 12.f);
  std::array<PieceIcon*, kPreviewLength> preview{};
  for (int i = 0; i < kPreviewLength; ++i) {
    // Slots count from the top, inside a margin of 5: in a panel 166 high their centres are 52, 0
    // and -52.
    const float y = panel_height / 2 - 5 - kSlotHeight * (i + 0.5f);
    preview[i] = &panel.Child("Coming").At(0, y).Add<PieceIcon>(std::nullopt, kPreviewCell);
  }

  // Empty, the hold slot shows what it does; then the piece that it keeps.
  const float hold_top = top - panel_height - 12;
  Object& hold = side.Child("Hold").At(0, hold_top - kSideWidth / 2).Sized(kSideWidth, kSideWidth);
  auto& hold_button = hold.Add<SlabButton>(
      ButtonLook{.face = kBackdrop.Panel().Lighter(0.15f), .icon = "falling_blocks/hold"});
  auto& held = hold_button.Face().Child("Held").Add<PieceIcon>(std::nullopt, kPreviewCell);

  AidButton& magnet = screen.AddAid("Magnet", "falling_blocks/magnet");
  auto& game = root.Add<Tetris_GameManager>(
      Tetris_GameManager::Parts{
          .well = well_view,
          .touch = touch,
          .score = stage.Score().Add<StatBox>("kit_score", kBackdrop.Panel()),
          .best = stage.Best().Add<StatBox>("kit_best", kBackdrop.Panel()).Value(),
          .preview = preview,
          .held = held,
          .hold_icon = hold_button.Icon(),
          .magnet = magnet},
      kTuning);
  hold_button.OnClick.Add(&game, &Tetris_GameManager::PressHoldPiece);
  magnet.OnClick.Add(&game, &Tetris_GameManager::MagnetPressed);
  screen.AddHomeButton({&game, &Tetris_GameManager::ClickHome});
  screen.AddRestartButton({&game, &Tetris_GameManager::ClickReplay});
}

}  // namespace merivalo::falling_blocks
