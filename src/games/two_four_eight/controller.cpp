/*
 * Turns swipes and arrow keys into moves on a board of numbers. Both inputs meet in
 * SwipeDirection, which lets a move through while touch is enabled and no turn is running. Mover
 * computes the move, changes `board_` at once and has the view play the glides; FinishMove then
 * waits out the animation and looks for the end of the match. During a turn `board_` is thus ahead
 * of the screen.
 */
#include "games/two_four_eight/controller.h"

#include "engine/prefs/prefs.h"
#include "games/two_four_eight/board_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/counters.h"
#include "shell/kit/swipe_detector.h"
#include "shell/texts/translate.h"

namespace merivalo::two_four_eight {
namespace {

constexpr char kRecordKey[] = "record_2048";

const Clip audioMovimiento = "two_four_eight/move";
const Clip audioJuntar = "two_four_eight/merge";
const Clip audioFinNormal = "two_four_eight/end";
const Clip audioFinRecord = "two_four_eight/record";

// Makes a move of each swipe.
class SwipeDetectorSnake : public SwipeDetector {
 public:
  explicit SwipeDetectorSnake(Ctrl_2048& game)
      : SwipeDetector({&game, [&game](Cell step) { game.SwipeDirection(step.column, step.row); }}) {
  }
};

}  // namespace

void Ctrl_2048::Start() {
  const int record = Prefs().GetCount(kRecordKey);
  parts_.txtPuntos.object().Parent()->SetActive(record > 0);
  parts_.txtPuntos.SetText(Translate("j2048_record", {record}));
  ads::ShowBanner();

  CrearCuadradoNumAleatorio();
  CrearCuadradoNumAleatorio();
  object().Add<SwipeDetectorSnake>(*this);
  // `touch_enabled_` is false until this action runs, so swipes and keys do nothing before then.
  PauseMenu::instance->SetTutorialActions({this, &Ctrl_2048::EnableTouch}, true);
  PauseMenu::instance->SetRunningFlag(*this, touch_enabled_);
}

void Ctrl_2048::Update() {
  if (const auto step = ArrowKeyPressed()) SwipeDirection(step->column, step->row);
}

void Ctrl_2048::SwipeDirection(int swipeX, int swipeY) {
  if (TakesInput()) Mover(swipeX, swipeY, false);
}

bool Ctrl_2048::Mover(int x, int y, bool simulacion) {
  const Move move = Slide(board_, x, y);
  if (move.glides.empty()) return false;
  if (simulacion) return true;

  // The new tile is drawn from the empty cells of `board_`, so the moved board must be stored
  // first. There is such a cell after any change: a plain glide needs one, and a merge frees one.
  board_ = move.board;
  parts_.board.Play(move.glides);
  PlaySoundAtOnce(audioMovimiento);
  if (move.Merges()) PlaySoundAtOnce(audioJuntar);
  CrearCuadradoNumAleatorio();
  StartRoutine(FinishMove());
  return true;
}

void Ctrl_2048::CrearCuadradoNumAleatorio() {
  const NewTile tile = DrawNewTile(board_, Random());
  board_[tile.cell] = tile.value;
  parts_.board.Add(tile);
  parts_.largest.Show(LargestTile(board_));
}

Routine Ctrl_2048::FinishMove() {
  turnoEnProgreso = true;
  co_await Seconds(kMoveSeconds);
  // Input stays locked until the absorbed tiles are gone, so that the next move does not start
  // among them.
  parts_.board.EndMove();
  turnoEnProgreso = false;
  ComprobarFinal();
}

// There is no winning tile: a match is won by beating the record.
void Ctrl_2048::ComprobarFinal() {
  // The new tile is already on the board and counts here, as it may be the one that fills it.
  if (CanMove(board_)) return;
  const RecordResult record =
      FinishMatch({.score = LargestTile(board_),
                   .rule = RecordRule::kHigher,
                   .record_key = kRecordKey,
                   .won_by_record = true,
                   .challenge = {this, [](int score) {
                                   MeetTargetChallenge(Reto::etipoReto::j2048_puntos, score);
                                 }}});
  PlaySoundAtOnce(record.is_new ? audioFinRecord : audioFinNormal);
}

void Ctrl_2048::ClickMenu() { GoHomeAtOnce(); }

void Ctrl_2048::ClickRestart() { ReplayAtOnce(); }

}  // namespace merivalo::two_four_eight
