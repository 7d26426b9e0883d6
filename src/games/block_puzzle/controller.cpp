/*
 * Runs a match of the block puzzle turn by turn. PickUp lifts a copy of a tray piece, and the drag
 * then ends in Release, which scores the placement, or in SendBack and Returned, which leave the
 * board's blocks as they were. Release next counts the lightnings down, and either the tray is
 * refilled or a lightning that ran out explodes and ends the match. activeLightnings_ points at
 * squares of the board, so whatever resets those squares must also take them off that list.
 */
#include "games/block_puzzle/controller.h"

#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "games/block_puzzle/board.h"
#include "games/block_puzzle/drag.h"
#include "games/block_puzzle/effects.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/look.h"
#include "games/block_puzzle/score_counter.h"
#include "games/block_puzzle/tray.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/generic_tutorial.h"
#include "shell/frame/navigation.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/drag_drop.h"

namespace merivalo::block_puzzle {
namespace {

constexpr char kTutorialKey[] = "tutorial_blocks";
constexpr float kFirstFillDelay = 0.2f;
constexpr int kLinesOfACombo = 2;

}  // namespace

void Game::OnCreate() {
  if (Instance) return object().DestroyAtOnce();
  Instance = this;
}

void Game::Start() {
  parts_.replay_fade.SetActive(false);
  MarkAidButton(clear_aid_, parts_.clear_button);
  area_size_ = object().Size();
  ads::ShowBanner();
  InitGame();
  parts_.tutorial.ShowOnce(kTutorialKey);
  modoCrownRush = JoinCrownRush(this);
}

void Game::InitGame() {
  // A restart may come in the middle of the last match's ending.
  StopAllRoutines();
  // A stopped routine does not reach its own tidying up, so the bolts, the thunder, the shake and
  // the message are put away by hand.
  StopExplosion();
  parts_.board.SetShake(false);
  EnableGameOverMessage(false, NoMoreMovesMode::NONE);
  if (parts_.end_window) parts_.end_window->SetActive(false);

  activeLightnings_.clear();
  ResetBoardAndPieces();
  parts_.tray.FillPiecesWithDelay(kFirstFillDelay, false);
  score_ = movesToNextLighning_ = 0;
  newRecordAchieved_ = matchEnded_ = false;
  parts_.score_counter.Reset(true);
  GameManager::Instance->record = Prefs().GetCount(GameManager::PP_record______________);
  parts_.record_text.SetNumber(GameManager::Instance->record);
}

void Game::ResetBoardAndPieces() {
  // While the tray piece still exists, since EndDrag gives it back its look.
  parts_.drag.EndDrag();
  parts_.board.ResetBoard();
  parts_.tray.DestroyAllPieces();
}

void Game::SetInteractable(bool interactable) {
  isInteractable = interactable;
  parts_.tray_group.SetTouchable(interactable);
}

void Game::Update() {
  parts_.clear_button.SetShown(ads::RewardedReady());
  // The exchange returns the old size and stores the new one, so the corners are set again once
  // for each change and not in every frame.
  if (std::exchange(area_size_, object().Size()) != object().Size()) SetSquareWorldCorners();
}

void Game::SetSquareWorldCorners() { parts_.board.SetSquaresWorldCornersDelayed(); }

void Game::PickUp(DraggablePiece& piece) {
  Draggable& drag = piece.Drag();
  if (!isInteractable) return drag.Cancel();
  // The tray stays touchable while the piece is carried, and locks once it is let go.
  PlaySound(kPickClip);
  held_ = &piece;
  parts_.drag.CreateDraggingPiece(piece, drag.object());
  // A true left from the last piece would let the drop target accept this one during the lift,
  // when the board does not yet check for a fit.
  parts_.board.shadowPiecePlaced = false;
  // The copy hangs one square above the finger, and wholly within the play area.
  const Vec2 half = parts_.drag.HalfSize();
  drag.lift_offset = {0, half.y + parts_.drag.BlockSize()};
  drag.SetConfinement(this, [this, half](Vec2 at) {
    const Rect allowed = object().WorldRect().Inset(Insets::Sides(half.x, half.y));
    return Vec2{std::clamp(at.x, allowed.min.x, allowed.max.x),
                std::clamp(at.y, allowed.min.y, allowed.max.y)};
  });
}

void Game::Release(DraggablePiece& piece) {
  if (held_ != &piece) return;
  held_ = nullptr;
  SetInteractable(false);
  // Before EndDrag, because the new blocks take their color from the dragged piece.
  PlaceAndScore();
  parts_.drag.EndDrag();
  // After the placement, so that a lightning in a line just cleared no longer counts. If several
  // run out together only the first explodes, since one is enough to end the match.
  const std::vector<Square*> run_out = DecreaseLightningCountdowns();
  if (run_out.empty()) {
    parts_.tray.DestroyAndRefill(piece.draggableIndex_);
  } else {
    ExplodeLightning(*run_out.front());
  }
}

void Game::SendBack() {
  held_ = nullptr;
  SetInteractable(false);
  PlaySound(kReturnClip);
  parts_.drag.SetReturning();
}

void Game::Returned() {
  parts_.drag.EndDrag();
  SetInteractable(true);
}

void Game::OnAppFocus(bool focused) {
  if (focused || !held_) return;
  parts_.board.ResetTempUsedSquares();
  // With the flag down the drop target refuses the piece, so losing focus cannot place it.
  parts_.board.shadowPiecePlaced = false;
  held_->Drag().Cancel();
}

void Game::PlaceAndScore() {
  const GameManager& settings = *GameManager::Instance;
  const Placement placed = parts_.board.PlaceShadowPiece();
  std::erase_if(activeLightnings_, [](const Square* square) { return !square->HasLightning(); });
  if (placed.lines >= kLinesOfACombo) PlaceTextEffect(placed.lines);

  // With 2 points a block, 4 blocks and a line bonus of 10 make 2 * (4 + 10) = 28.
  const int points = settings.pointsPerBlock_ * (placed.blocks + LineBonus(placed.lines));
  PlacePointsEffect(placed.center, points);
  score_ += points;
  // Equalling the record is not enough: with a record of 120, a score of 121 is the first to
  // count. The flag keeps the sound to once a match.
  if (!newRecordAchieved_ && score_ > settings.record) {
    newRecordAchieved_ = true;
    PlaySound(newRecordClip_);
  }
  if (modoCrownRush && score_ >= iPuntosCrownRush) CrownRushManager::Instance->Superado();
}

void Game::PlacePointsEffect(Vec2 worldPosition, int scoreInc) {
  Object& text = parts_.effects.Child("Points");
  text.SetWorldPosition(worldPosition);
  text.Add<ScorePointsEffect>().Initialize(scoreInc);
}

void Game::PlaceTextEffect(int lineAmount) {
  parts_.effects.Child("Combo").Add<ScoreTextEffect>().Initialize(lineAmount);
}

void Game::SetLightning() {
  const GameManager& settings = *GameManager::Instance;
  const bool due = score_ >= settings.lightningThreshold_ && movesToNextLighning_ <= 0 &&
                   Random().Range(0, 100) < settings.ratioAparicionRayo_;
  if (!due) {
    // With a separation of 3, the three calls after a lightning only count down to 0, and the
    // fourth may plant the next one.
    movesToNextLighning_ = std::max(movesToNextLighning_ - 1, 0);
    return;
  }
  Grid candidates = parts_.board.Blocks();
  for (const Square* square : activeLightnings_) candidates.reset(kBoard.IndexOf(square->cell));
  const std::optional<Cell> cell = PickLightningSquare(candidates, Random());
  // With no square to strike, the separation is left alone, so the next call may try again.
  if (!cell) return;
  Square& struck = parts_.board.At(*cell);
  struck.SetLightning(
      Random().Range(settings.minThunderCountdown_, settings.maxThunderCountdown_ + 1));
  activeLightnings_.push_back(&struck);
  movesToNextLighning_ = settings.lightningSeparation;
}

std::vector<Square*> Game::DecreaseLightningCountdowns() {
  std::vector<Square*> run_out;
  for (Square* square : activeLightnings_) {
    if (square->DecreaseCountdown()) run_out.push_back(square);
  }
  return run_out;
}

void Game::RemoveAllLightnings() {
  for (Square* square : std::exchange(activeLightnings_, {})) square->ResetSquare();
}

void Game::ClickRewarded() {
  PressAidButton(clear_aid_, parts_.clear_button, {this, &Game::ClearBoard});
}

void Game::ClearBoard() {
  PlaySound(kSweepClip);
  parts_.board.ResetBoard();
  // The squares have lost their lightnings, and an entry left here would still be counted down.
  activeLightnings_.clear();
}

void Game::ClickHome() { GoHomeAtOnce(); }

void Game::ClickReplay() { ReplayAtOnce(); }

void Game::PressHomeButton() {
  ReportSceneButtonTap("home");
  ReportEndGame(game_result::kAbandon);
}

void Game::ShowTutorial() { parts_.tutorial.ShowTutorial(); }

void Game::OpenTutorial() { Prefs().SaveInt(GameManager::PP_tutorialShown_______, 1); }

void Game::ShowRateWindow() {
  const char* key = GameManager::PP_rateWindowShown_____;
  if (Prefs().GetInt(key) == 0) Prefs().SaveInt(key, 1);
}

}  // namespace merivalo::block_puzzle
