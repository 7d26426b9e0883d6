/*
 * Runs a match of tic-tac-toe between the human and the computer. A tap or BotTurn leads to
 * PressCell, which marks the cell and records it; NextTurn then either finishes the match or hands
 * the turn over, and ShowTurn starts the computer's routine when its turn comes. The board view
 * holds the marks, while _movements keeps their order for undoing. The undo button takes back a
 * pair of moves and depends on a rewarded advertisement being ready.
 */
#include "games/tic_tac_toe/controller.h"

#include "engine/core/log.h"
#include "games/tic_tac_toe/board_view.h"
#include "games/tic_tac_toe/opponent.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/refusal.h"
#include "shell/texts/translate.h"

namespace merivalo::tic_tac_toe {
namespace {

constexpr char kStreakKey[] = "ttt_seguidas";
constexpr char kRecordKey[] = "Record_ttt";

constexpr ThinkingTime kThinking{0.5f, 1};

}  // namespace

void TTT_GameManager::OnCreate() {
  Instance = this;
  ads::direct::ShowBanner();
  Orvendel::AdsManager::OnRewardedLoaded.Add(this, &TTT_GameManager::ShowRewardedButton);
  parts_.board.OnCellTapped.Add(this, [this](int cell) {
    // Out of turn a tap is dropped silently; only on the human's own turn is a marked cell visibly
    // refused.
    if (!turns_.MayAct()) return;
    if (TTT_Cell& tapped = parts_.board.At(cell); tapped.Value() != Mark::Empty) {
      RefuseTap(tapped.object());
      return;
    }
    PressCell(cell);
  });
  parts_.undo.OnClick.Add(this, &TTT_GameManager::Undo);
  turns_.OnTurn.Add(this, &TTT_GameManager::ShowTurn);
}

void TTT_GameManager::Start() {
  parts_.turns.Human().Name().SetText(Translate("FC_jugador") + " 1");
  parts_.turns.Computer().Name().SetText(Translate("FC_jugador") + " 2");
  parts_.undo.SetShown(false);
  MarkAidButton(undo_aid_, parts_.undo);
  // The match does not begin here: StartMatch is handed to the pause menu as a tutorial action.
  PauseMenu::instance->SetTutorialActions({this, &TTT_GameManager::StartMatch}, false);
}

void TTT_GameManager::StartMatch() {
  // Board and history are emptied together before the first turn, since undoing relies on the
  // history matching the marks.
  parts_.board.Show({});
  _movements.Clear();
  turns_.Begin(kHumanSeat);
}

void TTT_GameManager::PressCell(int cell) {
  TTT_Cell& pressed = parts_.board.At(cell);
  if (pressed.Value() != Mark::Empty) return;
  // The mark is that of the active player, so it has to be set before NextTurn hands the turn
  // over.
  pressed.SetValue(GetActivePlayer());
  pressed.PlayMarking();
  _movements.Push(cell);
  // After the computer's move there is a complete pair to take back, so the button may return. If
  // this move ends the match, GameFinished hides it again.
  if (GetActivePlayer() == Mark::Bot && ads::RewardedReady()) ShowRewardedButton();
  NextTurn();
}

void TTT_GameManager::NextTurn() {
  // The ending is checked first, so that the computer is not asked to move on a finished board.
  if (const auto ending = EndingOf(parts_.board.Marks())) return GameFinished(*ending);
  turns_.HandOver();
}

void TTT_GameManager::ShowTurn(int seat) {
  const bool humans_turn = seat == kHumanSeat;
  parts_.turns.ShowTurn(humans_turn);
  parts_.board.SetInteractable(humans_turn);
  if (!humans_turn) StartRoutine(BotTurn());
}

Routine TTT_GameManager::BotTurn() {
  co_await turns_.Think(kThinking);
  // The marks are read after the pause, just before choosing. A negative result means that no cell
  // was found.
  const int cell = TTT_BotPlayer::GetBestPosition(parts_.board.Marks(), Random());
  if (cell >= 0) {
    PressCell(cell);
  } else {
    LogWarning(
        "No se ha encontrado una celda libre, se deberia haber parado antes al encontrar un "
        "resultado");
  }
}

// The pop-up shows the streak: the one just lengthened, or the one that has just ended.
void TTT_GameManager::GameFinished(const Ending& ending) {
  turns_.End();
  parts_.board.SetInteractable(false);
  parts_.turns.ShowNoTurn();
  parts_.undo.SetShown(false);
  // A draw has no winning line to strike.
  if (ending.winner != Mark::Empty) parts_.board.StrikeThrough(ending.line);
  const EndGamePopUpType result = ending.winner == Mark::Human ? EndGamePopUpType::win
                                  : ending.winner == Mark::Bot ? EndGamePopUpType::lose
                                                               : EndGamePopUpType::draw;
  FinishMatch({.result = result,
               .rule = RecordRule::kStreak,
               .record_key = kRecordKey,
               .streak_key = kStreakKey,
               .challenge = {this, [result](int streak) {
                               // Only a win reports its streak to the challenge.
                               if (result != EndGamePopUpType::win) return;
                               MeetTargetChallenge(Reto::etipoReto::ttt_seguidas, streak);
                             }}});
}

void TTT_GameManager::Undo() {
  if (GetActivePlayer() != Mark::Human) return;
  // After an advertisement the button returns when the next one has loaded.
  PressAidButton(undo_aid_, parts_.undo, {this, &TTT_GameManager::UndoLastPair});
}

void TTT_GameManager::UndoLastPair() {
  // Checked again here because the call may come after an advertisement, when the turn or the
  // history could have changed since the press.
  if (!turns_.MayAct() || _movements.Size() < 2) return;
  // Takes back the computer's move and then the human's, so the turn stays with the human and no
  // hand-over is needed. After moves in cells 4, 0, 8 and 2, it clears 2 and 8 and leaves 4 and 0.
  for (int undone = 0; undone < 2; ++undone) {
    parts_.board.At(*_movements.Pop()).SetValue(Mark::Empty);
  }
  parts_.board.SetInteractable(true);
  if (_movements.Empty()) parts_.undo.SetShown(false);
}

void TTT_GameManager::ShowRewardedButton() {
  // An advertisement can finish loading at any moment, so the button appears only during play and
  // with a full pair to undo.
  if (turns_.Moving() && _movements.Size() >= 2) parts_.undo.SetShown(true);
}

void TTT_GameManager::PressHomeButton() {
  GoHomeAtOnce();
  ReportEndGame(game_result::kAbandon);
}

}  // namespace merivalo::tic_tac_toe
