#include "games/falling_blocks/controller.h"

#include <chrono>

#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer_area.h"
#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "games/falling_blocks/well_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"

namespace merivalo::falling_blocks {
namespace {

constexpr char kRecordKey[] = "Record_Tetris";
constexpr float kButtonFade = 0.4f;

const Clip turnPieceClip = "falling_blocks/turn";
const Clip movePieceClip = "falling_blocks/move";
const Clip setPieceClip = "falling_blocks/settle";
const Clip holdPieceClip = "falling_blocks/hold";
const Clip completeLineClip = "falling_blocks/line";
const Clip magnetClip = "falling_blocks/magnet";

}  // namespace

float Tetris_GameManager::GameSpeed() const {
  return tuning_.gameSpeed * static_cast<float>(Level(rows_));
}

bool Tetris_GameManager::Animating() const { return parts_.well.Busy(); }

void Tetris_GameManager::Start() {
  PauseMenu::instance->SetTutorialActions({this, &Tetris_GameManager::StartSpawn}, false);
  PauseMenu::instance->SetPauseActions({this, &Tetris_GameManager::Pause},
                                       {this, &Tetris_GameManager::Unpause});
  ads::ShowBanner();
  parts_.best.SetText(std::to_string(Prefs().GetCount(kRecordKey)));
  parts_.score.Show(0);

  auto& area = parts_.touch.Add<PointerArea>();
  area.OnDragBegin.Add(this, &Tetris_GameManager::BeginDrag);
  area.OnDrag.Add(this, &Tetris_GameManager::Drag);
  area.OnTap.Add(this, &Tetris_GameManager::Tap);

  magnet_uses_left_ = tuning_.magnetUses;
  parts_.magnet.object().scale = {0, 0};
  parts_.magnet.SetShown(false);
  SetButton();
  CoolDown(tuning_.magnetCoolDown);
  parts_.well.Show(well_, piece_);
}

void Tetris_GameManager::StartSpawn() {
  if (started_) return;
  started_ = true;
  SpawnPiece(queue_.Start(Random()));
  RefreshNextSpawnImages();
}

// Whatever moves or counts asks the pause menu itself, so a pause between a settle and the next
// piece holds that piece as well.
void Tetris_GameManager::Pause() {}

// Also run when the first-play tutorial closes, with no pause before.
void Tetris_GameManager::Unpause() {
  piece_stopped_ = false;
  RestartClocks();
}

void Tetris_GameManager::RestartClocks() {
  since_step_ = 0;
  Touch();
}

void Tetris_GameManager::Update() {
  const bool paused = PauseMenu::MatchPaused();
  if (!paused) {
    parts_.well.Advance(Time::Delta());
    if (then_ && !Animating()) AfterAnimation(*std::exchange(then_, {}));
    if (magnets_queued_ > 0 && !Animating()) {
      --magnets_queued_;
      MagnetPower();
    }
    if (cooling_) CoolDown(cool_down_left_ - Time::Delta());
  }
  if (TakesInput()) ReadKeys();

  if (piece_ && !paused && !piece_stopped_) {
    // Gravity and the lock are counted here, so the window must not wait while a piece falls.
    Engine::Current().DueIn(0);
    // Gravity runs on real time, the lock on the wall clock.
    since_step_ += Time::RealDelta();
    if (Animating()) {
      Touch();
    } else if (since_step_ >= TimeToDownPiece()) {
      since_step_ = 0;
      GoTo(way::kDown);
    }
    const auto whole_seconds =
        std::chrono::duration_cast<std::chrono::seconds>(CalendarNow() - last_movement_).count();
    if (piece_ && !Animating() && TimeToSettlePiece() <= static_cast<float>(whole_seconds)) {
      SettlePiece();
    }
  }
  parts_.well.Show(well_, piece_);
}

bool Tetris_GameManager::TakesInput() const {
  return piece_ && !over_ && !Animating() && !PauseMenu::MatchPaused();
}

void Tetris_GameManager::ReadKeys() {
  if (KeyPressed(Key::Right)) GoTo(way::kRight);
  if (KeyPressed(Key::Left)) GoTo(way::kLeft);
  if (KeyPressed(Key::Down)) GoTo(way::kDown);
  if (KeyPressed(Key::Space)) Rotate();
  if (KeyPressed(Key::Up)) GoBottom();
  // A has no power of its own; S is the magnet itself, free of the button's uses and cool-down.
  if (KeyPressed(KeyAfter(Key::A, 'S' - 'A'))) ++magnets_queued_;
}

void Tetris_GameManager::BeginDrag(const PointerEvent& event) {
  anchor_ = parts_.well.object().WorldToLocal(event.position);
}

void Tetris_GameManager::Drag(const PointerEvent& event) {
  if (!TakesInput()) return;
  const Vec2 point = parts_.well.object().WorldToLocal(event.position);
  if (point.x - anchor_.x > kCellSize) {
    GoTo(way::kRight);
    anchor_ = point;
    has_move_ = true;
  } else if (anchor_.x - point.x > kCellSize) {
    GoTo(way::kLeft);
    anchor_ = point;
    has_move_ = true;
  }
  // The anchor stays, so a finger held low keeps the piece going down.
  if (anchor_.y - point.y > kCellSize && piece_) {
    GoTo(way::kDown);
    has_move_ = true;
  }
}

void Tetris_GameManager::Tap(const PointerEvent&) {
  if (!TakesInput()) return;
  if (std::exchange(has_move_, false)) return;
  Rotate();
}

bool Tetris_GameManager::GoTo(Cell step) {
  if (!piece_ || !Move(well_, *piece_, step)) return false;
  Touch();
  PlayClip(movePieceClip);
  return true;
}

void Tetris_GameManager::Rotate() {
  if (!piece_) return;
  if (Templates()[piece_->kind].lock_rotation) return Touch();
  const Cell before = piece_->origin;
  if (!falling_blocks::Rotate(well_, *piece_)) return;
  Touch();
  PlayClip(piece_->origin == before ? turnPieceClip : movePieceClip);
}

void Tetris_GameManager::GoBottom() {
  if (!piece_) return;
  piece_->origin.row -= DropDistance(well_, *piece_);
  SettlePiece();
}

void Tetris_GameManager::SettlePiece() {
  Log("SettlePiece");
  Settle(well_, *piece_);
  parts_.well.ShowSettle(*piece_);
  piece_.reset();
  PlayClip(setPieceClip);
  CheckLines(true);
}

void Tetris_GameManager::CheckLines(bool spawn_new_piece) {
  const std::vector<int> rows = FullRows(well_);
  if (rows.empty()) {
    if (spawn_new_piece) AfterAnimation(Then::kSpawn);
    return;
  }
  const Well before = well_;
  ClearRows(well_, rows);
  // The rows score first, so a clear that reaches a new level fades at its pace.
  for (size_t i = 0; i < rows.size(); ++i) OnLineCompleted();
  parts_.well.ShowClear(before, rows, LineCompleteAnimation());
  PlayClip(completeLineClip);
  then_ = spawn_new_piece ? Then::kSpawn : Then::kNothing;
}

void Tetris_GameManager::AfterAnimation(Then then) {
  if (then == Then::kCheckRows) return CheckLines(false);
  if (then == Then::kNothing) return;
  can_hold_ = true;
  SpawnNextPiece();
}

// While another animation runs the well already holds its outcome, and the column just goes.
void Tetris_GameManager::ColumnCompleted(int column) {
  if (column < 0 || column >= kWell.columns) return;
  const Well before = well_;
  bool cleared = false;
  for (int row = 0; row < kWell.rows; ++row) {
    cleared |= std::exchange(well_[{column, row}], 0) != 0;
  }
  if (cleared && !Animating()) parts_.well.ShowClearColumn(before, column, LineCompleteAnimation());
}

// During an animation the rows that it makes are already on their way to the row check.
void Tetris_GameManager::MagnetAnimationDone() {
  if (!Animating()) CheckLines(false);
}

void Tetris_GameManager::OnLineCompleted() {
  score_ += tuning_.scorePerLine;
  ++rows_;
  if (!challenge_completed_) {
    challenge_completed_ = MeetChallengeIf(Reto::etipoReto::tetris_points, [&](const Reto& reto) {
      return reto.iNumVariable < score_;
    });
  }
  parts_.score.Show(score_);
}

void Tetris_GameManager::SpawnNextPiece() {
  const int kind = queue_.Next(Random());
  SpawnPiece(kind);
  RefreshNextSpawnImages();
}

void Tetris_GameManager::SpawnPiece(int kind) {
  if (over_) return;
  piece_ = FallingPiece::Of(kind);
  piece_stopped_ = false;
  RestartClocks();
  if (Overlaps(well_, *piece_) > 0) GameOver();
}

void Tetris_GameManager::RefreshNextSpawnImages() {
  for (size_t i = 0; i < parts_.preview.size(); ++i) {
    parts_.preview[i]->SetKind(queue_.Pieces().at(i));
  }
}

void Tetris_GameManager::PressHoldPiece() {
  if (!piece_ || over_ || !can_hold_ || Animating() || PauseMenu::MatchPaused()) return;
  can_hold_ = false;
  PlayClip(holdPieceClip);
  const std::optional<int> before = std::exchange(held_, piece_->kind);
  parts_.held.SetKind(held_);
  if (parts_.hold_icon) parts_.hold_icon->object().SetActive(false);
  tween::PopIn(parts_.held.object(), 0.25f);
  piece_.reset();
  before ? SpawnPiece(*before) : SpawnNextPiece();
}

// Once, however many blocks of the new piece stand on the stack. The piece keeps falling, but
// answers the player no more.
void Tetris_GameManager::GameOver() {
  if (std::exchange(over_, true)) return;
  FinishMatch({.score = score_,
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey,
               .won_by_record = true});
}

void Tetris_GameManager::MagnetPressed() {
  if (pressed_ || over_ || !started_) return;
  pressed_ = true;
  if (magnet_uses_left_ > 0) {
    --magnet_uses_left_;
    return UseMagnet();
  }
  Log("_magnetUsesLeft <= 0");
  if (!ads::RewardedReady()) {
    pressed_ = false;
    return;
  }
  // Refused or cut short, the advertisement leaves the button as it was.
  pressed_ = false;
  piece_stopped_ = true;
  ads::ShowRewarded({this, &Tetris_GameManager::RewardedWatched});
}

void Tetris_GameManager::RewardedWatched() {
  piece_stopped_ = false;
  RestartClocks();
  pressed_ = true;
  UseMagnet();
}

void Tetris_GameManager::UseMagnet() {
  Log("UseMagnet");
  ++magnets_queued_;
  PlayClip(magnetClip);
  tween::Scale(parts_.magnet.object(), 0, kButtonFade).Eased(Ease::InBack);
  CoolDown(tuning_.magnetCoolDown);
}

void Tetris_GameManager::CoolDown(float seconds) {
  cool_down_left_ = seconds;
  cooling_ = cool_down_left_ > 0 || (magnet_uses_left_ <= 0 && !ads::RewardedReady());
  if (cooling_) return;
  pressed_ = false;
  SetButton();
  parts_.magnet.SetShown(true);
  tween::Scale(parts_.magnet.object(), 1, kButtonFade).Eased(Ease::OutBack);
}

void Tetris_GameManager::SetButton() {
  parts_.magnet.ShowAdMark(magnet_uses_left_ <= 0);
  parts_.magnet.ShowCount(magnet_uses_left_);
}

// Every settled block falls into the free cells below it. The blocks move and the well is marked
// at once, before anything else can look at it; the picture catches up.
void Tetris_GameManager::MagnetPower() {
  const Grid<int> counts = MagnetCounts(well_);
  const Well before = well_;
  ApplyMagnet(well_, counts);
  // A piece with no free place above it has no room left: the match is over.
  if (piece_ && !LiftClear(well_, *piece_)) GameOver();
  parts_.well.ShowMagnet(before, counts, tuning_.magnetAnimationSpeed);
  // The row check follows the fall, and brings no piece of its own.
  then_ = Then::kCheckRows;
}

void Tetris_GameManager::PlayClip(const Clip& clip) const { PlaySound(clip); }

void Tetris_GameManager::ClickHome() { GoHomeAtOnce(); }

void Tetris_GameManager::ClickReplay() { ReplayAtOnce(); }

}  // namespace merivalo::falling_blocks
