/*
 * Keeps the running totals, averages and bests of one rule and turns them into a line of text and
 * back. Parse and Format must agree on the order of the fields, since the text carries no names.
 */
#include "games/klondike/statistic_record.h"

#include <fmt/core.h>

#include <vector>

#include "engine/core/strings.h"

namespace merivalo::klondike {

std::optional<StatisticRecord> StatisticRecord::Parse(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text, '/');
  if (fields.size() != 10) return std::nullopt;
  std::int64_t values[10];
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto value = ParseNumber<std::int64_t>(fields[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  // The two counts are 32-bit, so they are parsed again at that width; 3000000000 passes the first
  // loop but not this.
  const auto count = [&](int i) { return ParseNumber<std::int32_t>(fields[i]); };
  if (!count(3) || !count(4)) return std::nullopt;
  return StatisticRecord{values[0], values[1], values[2], *count(3), *count(4),
                         values[5], values[6], values[7], values[8], values[9]};
}

std::string StatisticRecord::Format() const {
  return fmt::format("{}/{}/{}/{}/{}/{}/{}/{}/{}/{}", gameTime, timeForAllPlayedGames,
                     averageGameTime, playedGames, wonGames, moves, allScore, averageScore,
                     bestGameTime, bestGameMoves);
}

void StatisticRecord::GetAverageGameTime() {
  // Whole division drops the fraction: 100 seconds over 3 games give 33. With no games the old
  // average stays.
  if (playedGames >= 1) averageGameTime = timeForAllPlayedGames / playedGames;
}

void StatisticRecord::GetAverageScore() {
  if (wonGames >= 1) averageScore = allScore / wonGames;
}

void StatisticRecord::SetBestWinTime(std::int64_t seconds) {
  // 0 means no win yet, so the first time is taken whatever it is.
  if (bestGameTime == 0 || bestGameTime > seconds) bestGameTime = seconds;
}

void StatisticRecord::SetBestWinMoves(std::int64_t count) {
  if (bestGameMoves == 0 || bestGameMoves > count) bestGameMoves = count;
}

}  // namespace merivalo::klondike
