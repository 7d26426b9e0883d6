#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "games/klondike/rules.h"

namespace merivalo::klondike {

// The lifetime figures of one rule, stored as ten numbers joined by "/".
struct StatisticRecord {
  // Seconds spent at the table under this rule.
  std::int64_t gameTime = 0;
  // The sum of the winning times.
  std::int64_t timeForAllPlayedGames = 0;
  std::int64_t averageGameTime = 0;
  std::int32_t playedGames = 0;
  std::int32_t wonGames = 0;
  std::int64_t moves = 0;
  std::int64_t allScore = 0;
  std::int64_t averageScore = 0;
  // 0 until a deal is won.
  std::int64_t bestGameTime = 0;
  std::int64_t bestGameMoves = 0;

  bool operator==(const StatisticRecord&) const = default;

  // None for a text that is not ten whole numbers, or whose counts do not fit.
  static std::optional<StatisticRecord> Parse(std::string_view text);
  std::string Format() const;

  void IncreasePlayedGamesTime(std::int64_t seconds) { timeForAllPlayedGames += seconds; }
  void IncreasePlayedGamesAmount() { ++playedGames; }
  void IncreaseScoreAmount(std::int64_t score) { allScore += score; }
  void IncreaseWonGamesAmount() { ++wonGames; }
  void IncreaseMovesAmount() { ++moves; }
  // Over all played games, lost and abandoned ones too.
  void GetAverageGameTime();
  void GetAverageScore();
  void SetBestWinTime(std::int64_t seconds);
  void SetBestWinMoves(std::int64_t count);
};

inline constexpr std::string_view kStatisticOneRulePrefs = "STATISTICS_ONE_DECK_RULE";
inline constexpr std::string_view kStatisticThreeRulePrefs = "STATISTICS_THREE_DECK_RULE";

constexpr std::string_view StatisticKeyOf(DeckRule rule) {
  return rule == DeckRule::ONE_RULE ? kStatisticOneRulePrefs : kStatisticThreeRulePrefs;
}

}  // namespace merivalo::klondike
