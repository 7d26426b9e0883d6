/*
 * Keeps the figures of one rule at a time in memory, shows them in the statistics window and
 * stores them in the preferences. Most changes go straight through to storage, while moves and
 * table time only mark the record as unsaved. Those wait for the next save, which a change of
 * rule, a pause of the app or the end of the component brings about if nothing else does.
 */
#include "games/klondike/statistics.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/pop_up_window.h"

namespace merivalo::klondike {
namespace {

// Seconds of the wall clock that make one second of game time.
constexpr auto kCountedInterval = std::chrono::seconds(1);

}  // namespace

void StatisticsController::OnCreate() {
  Instance = this;
  window_.rule.OnChosen.Add(this, &StatisticsController::ChangeStatisticType);
  // Set directly, because ChangeStatisticType returns at once for a rule that is already current
  // and might then load nothing.
  CurrentStatisticRule = DeckRule::ONE_RULE;
  GetStat();
}

// Each visit of the table counts as a game played.
void StatisticsController::Start() {
  // The average is taken before this visit is counted: 600 seconds over 4 earlier games give 150,
  // where 5 would give 120.
  AverageTime();
  PlayedGames();
  AverageScore();
}

void StatisticsController::IncreaseGamesTime(std::int64_t seconds) {
  record_.IncreasePlayedGamesTime(seconds);
  SaveStaticticInPrefs();
}

void StatisticsController::PlayedGames() {
  record_.IncreasePlayedGamesAmount();
  SaveStaticticInPrefs();
}

void StatisticsController::IncreaseScore(std::int64_t score) {
  record_.IncreaseScoreAmount(score);
  SaveStaticticInPrefs();
}

void StatisticsController::IncreaseWonGames() {
  record_.IncreaseWonGamesAmount();
  SaveStaticticInPrefs();
}

void StatisticsController::AverageTime() {
  record_.GetAverageGameTime();
  SaveStaticticInPrefs();
}

void StatisticsController::AverageScore() {
  record_.GetAverageScore();
  SaveStaticticInPrefs();
}

void StatisticsController::BestTime(std::int64_t seconds) {
  record_.SetBestWinTime(seconds);
  SaveStaticticInPrefs();
}

void StatisticsController::BestMoves(std::int64_t count) {
  record_.SetBestWinMoves(count);
  SaveStaticticInPrefs();
}

// A move changes only the memory: moves come far too often to store each.
void StatisticsController::Moves() {
  record_.IncreaseMovesAmount();
  unsaved_ = true;
  Show();
}

void StatisticsController::InitRuleToggle(DeckRule rule) {
  window_.rule.Show(rule);
  ChangeStatisticType(rule);
}

void StatisticsController::ChangeStatisticType(DeckRule rule) {
  if (rule == CurrentStatisticRule) return;
  // Must come before the rule changes: the key follows CurrentStatisticRule, and loading replaces
  // the record, so waiting moves and seconds would be lost.
  if (unsaved_) SaveStaticticInPrefs();
  CurrentStatisticRule = rule;
  GetStat();
}

// Under the key of the rule whose figures these are, never the other one's.
void StatisticsController::SaveStaticticInPrefs() {
  // The whole record is written, so moves and seconds that were waiting go with it and the flag
  // can be cleared.
  Prefs().SaveString(StatisticKeyOf(CurrentStatisticRule), record_.Format());
  unsaved_ = false;
  Show();
}

void StatisticsController::GetStaticticFromPrefs() {
  const std::string_view key = StatisticKeyOf(CurrentStatisticRule);
  const std::string stored = Prefs().GetString(key);
  std::optional<StatisticRecord> record = StatisticRecord::Parse(stored);
  // A missing key is simply a first visit, while a present one that does not parse is logged. Both
  // start from zeros, stored at once.
  if (!record) {
    if (Prefs().HasKey(key))
      LogWarning("The statistics under {} are damaged; they start again", key);
    record = StatisticRecord{};
    Prefs().SaveString(key, record->Format());
  }
  record_ = *record;
  unsaved_ = false;
  Show();
}

// The time at the table runs while its figures are those of the rule in play.
void StatisticsController::FixedUpdate() {
  if (CurrentStatisticRule != logic_.CurrentRule || PauseMenu::MatchPaused()) return;
  const DateTime now = CalendarNow();
  // However long the gap, one second is added: after ten minutes of pause the count grows by 1,
  // not 600.
  if (now - _lastTime <= kCountedInterval) return;
  _lastTime = now;
  ++record_.gameTime;
  unsaved_ = true;
  // The texts are rebuilt only while someone can see them; the figure itself counts on regardless.
  if (window_.window.Shown()) Show();
}

void StatisticsController::OnDestroy() {
  if (unsaved_) SaveStaticticInPrefs();
}

void StatisticsController::OnAppPause(bool paused) {
  // The system may end a paused app without OnDestroy being called, so waiting figures are stored
  // now.
  if (paused && unsaved_) SaveStaticticInPrefs();
}

void StatisticsController::Show() {
  const auto set = [this](StatisticRow row, std::string text) {
    // The row's number is the index of its label, so the window must fill its values in the order
    // of StatisticRow.
    window_.values[static_cast<int>(row)]->SetText(std::move(text));
  };
  set(StatisticRow::GameTime, LongTimeText(record_.gameTime));
  set(StatisticRow::AverageGameTime, LongTimeText(record_.averageGameTime));
  set(StatisticRow::BestGameTime, LongTimeText(record_.bestGameTime));
  set(StatisticRow::BestGameMoves, std::to_string(record_.bestGameMoves));
  set(StatisticRow::PlayedGames, std::to_string(record_.playedGames));
  set(StatisticRow::WonGames, std::to_string(record_.wonGames));
  set(StatisticRow::Moves, std::to_string(record_.moves));
  set(StatisticRow::AverageScore, std::to_string(record_.averageScore));
  set(StatisticRow::GameVersion, Device::AppVersion());
}

}  // namespace merivalo::klondike
