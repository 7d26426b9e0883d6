#pragma once

#include <cstdint>

#include "engine/core/calendar.h"
#include "engine/core/component.h"
#include "games/klondike/statistic_record.h"
#include "games/klondike/windows.h"

namespace merivalo::klondike {

// The lifetime figures of each rule, shown in the statistics window. They are kept in memory while
// the game is played and stored when a deal starts or is won, when the rule shown changes and
// when the table is left; always under the key of the rule that they belong to.
class StatisticsController : public Component {
 public:
  StatisticsController(const CardLogic& logic, StatisticsWindow window)
      : logic_(logic), window_(window) {}

  static inline Ref<StatisticsController> Instance;

  DeckRule CurrentStatisticRule = DeckRule::ONE_RULE;
  const StatisticRecord& Record() const { return record_; }

  // What the game reports.
  void SaveStat() { SaveStaticticInPrefs(); }
  void GetStat() { GetStaticticFromPrefs(); }
  void IncreaseGamesTime(std::int64_t seconds);
  void PlayedGamesTime(std::int64_t seconds) { IncreaseGamesTime(seconds); }
  void PlayedGames();
  void IncreaseScore(std::int64_t score);
  void IncreaseWonGames();
  void AverageTime();
  void AverageScore();
  void BestTime(std::int64_t seconds);
  void BestMoves(std::int64_t count);
  void Moves();

  // Shows the rule in the window's choice, and loads its figures.
  void InitRuleToggle(DeckRule rule);
  void ChangeStatisticType(DeckRule rule);
  void SaveStaticticInPrefs();
  void GetStaticticFromPrefs();

 protected:
  void OnCreate() override;

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  // A system may end a paused app without a word, so what was counted is stored first.
  void OnAppPause(bool paused) override;
  void Show();

  const CardLogic& logic_;
  StatisticsWindow window_;
  StatisticRecord record_;
  DateTime _lastTime{};
  // Counted in memory since the last save.
  bool unsaved_ = false;
};

}  // namespace merivalo::klondike
