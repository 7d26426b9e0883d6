#include "games/tic_tac_toe/controller.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "games/tic_tac_toe/board_view.h"
#include "games/tic_tac_toe/opponent.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/frame/record.h"
#include "shell/root/game_manager.h"
#include "shell/texts/translate.h"

namespace merivalo::tic_tac_toe {
namespace {

constexpr char kStreakKey[] = "ttt_seguidas";
constexpr char kRecordKey[] = "Record_ttt";

constexpr float kMinThinkingSeconds = 0.5f;
constexpr float kMaxThinkingSeconds = 1;

void ReportWin() {
  const int streak = Prefs().AddAndSave(kStreakKey);
  const RecordResult record = SubmitRecord(kRecordKey, streak);
  GameManager::Instance->ShowEndGamePanel(EndGamePopUpType::win, streak, record.best,
                                          record.is_new);
  MeetTargetChallenge(Reto::etipoReto::ttt_seguidas, streak);
}

// The pop-up shows the streak that has just ended.
void ReportEndOfStreak(EndGamePopUpType result) {
  GameManager::Instance->ShowEndGamePanel(result, Prefs().GetCount(kStreakKey),
                                          Prefs().GetCount(kRecordKey), false);
  Prefs().SaveInt(kStreakKey, 0);
}

}  // namespace

void TTT_GameManager::OnCreate() {
  Instance = this;
  ads::direct::ShowBanner();
  Orvendel::AdsManager::OnRewardedLoaded.Add(this, &TTT_GameManager::ShowRewardedButton);
  parts_.board.OnCellTapped.Add(this, &TTT_GameManager::PressCell);
  parts_.undo.OnClick.Add(this, &TTT_GameManager::Undo);
}

void TTT_GameManager::Start() {
  parts_.turns.Human().Name().SetText(Translate("FC_jugador") + " 1");
  parts_.turns.Computer().Name().SetText(Translate("FC_jugador") + " 2");
  parts_.undo.SetShown(false);
  parts_.undo.ShowAdMark(!undo_aid_.Free());
  PauseMenu::instance->SetTutorialActions({this, &TTT_GameManager::StartMatch}, false);
  PauseMenu::instance->SetRunningFlag(*this, _gameState);
}

void TTT_GameManager::StartMatch() {
  parts_.board.Show({});
  _movements.clear();
  _gameState = true;
  NextTurn();
}

void TTT_GameManager::PressCell(int cell) {
  TTT_Cell& pressed = parts_.board.At(cell);
  if (pressed.Value() != Mark::Empty) return;
  pressed.SetValue(_activePlayer);
  pressed.PlayMarking();
  _movements.push_back(cell);
  if (_activePlayer == Mark::Bot && ads::RewardedReady()) ShowRewardedButton();
  NextTurn();
}

void TTT_GameManager::NextTurn() {
  if (const auto ending = EndingOf(parts_.board.Marks())) return GameFinished(*ending);
  const bool humans_turn = _activePlayer == Mark::Bot;
  _activePlayer = humans_turn ? Mark::Human : Mark::Bot;
  parts_.turns.ShowTurn(humans_turn);
  parts_.board.SetInteractable(humans_turn);
  if (!humans_turn) StartRoutine(BotTurn());
}

Routine TTT_GameManager::BotTurn() {
  co_await RealSeconds(Random().Range(kMinThinkingSeconds, kMaxThinkingSeconds));
  co_await Until([this] { return _gameState; });
  const int cell = TTT_BotPlayer::GetBestPosition(parts_.board.Marks(), Random());
  if (cell >= 0) {
    PressCell(cell);
  } else {
    LogWarning(
        "No se ha encontrado una celda libre, se deberia haber parado antes al encontrar un "
        "resultado");
  }
}

void TTT_GameManager::GameFinished(const Ending& ending) {
  _gameState = false;
  parts_.board.SetInteractable(false);
  parts_.turns.ShowNoTurn();
  parts_.undo.SetShown(false);
  if (ending.winner == Mark::Empty) return ReportEndOfStreak(EndGamePopUpType::draw);
  parts_.board.StrikeThrough(ending.line);
  ending.winner == Mark::Human ? ReportWin() : ReportEndOfStreak(EndGamePopUpType::lose);
}

void TTT_GameManager::Undo() {
  if (_activePlayer != Mark::Human) return;
  // After an advertisement the button returns when the next one has loaded.
  if (!undo_aid_.Free()) parts_.undo.SetShown(false);
  undo_aid_.Use({this, &TTT_GameManager::UndoLastPair});
  parts_.undo.ShowAdMark(true);
}

void TTT_GameManager::UndoLastPair() {
  if (!_gameState || _activePlayer != Mark::Human || _movements.empty()) return;
  for (int undone = 0; undone < 2; ++undone) {
    parts_.board.At(_movements.back()).SetValue(Mark::Empty);
    _movements.pop_back();
  }
  parts_.board.SetInteractable(true);
  if (_movements.empty()) parts_.undo.SetShown(false);
}

void TTT_GameManager::ShowRewardedButton() {
  if (_gameState && _movements.size() >= 2) parts_.undo.SetShown(true);
}

void TTT_GameManager::PressHomeButton() {
  GoHomeAtOnce();
  ReportEndGame(game_result::kAbandon);
}

}  // namespace merivalo::tic_tac_toe
