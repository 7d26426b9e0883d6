/*
 * Checks that a record survives being written as ten numbers between slashes and read back, that
 * malformed texts are refused, and that wins update the totals and bests.
 */
#include "games/klondike/statistic_record.h"

#include <gtest/gtest.h>

namespace merivalo::klondike {
namespace {

TEST(KlondikeStatistics, ReadsBackWhatItWrites) {
  const StatisticRecord record{3600, 95, 47, 2, 1, 80, 0, 0, 95, 80};
  EXPECT_EQ(record.Format(), "3600/95/47/2/1/80/0/0/95/80");
  EXPECT_EQ(StatisticRecord::Parse(record.Format()), record);
  EXPECT_EQ(StatisticRecord::Parse("0/0/0/0/0/0/0/0/0/0"), StatisticRecord{});
}

TEST(KlondikeStatistics, RefusesATextThatItCannotHaveWritten) {
  // In turn: empty, too few fields, one too many, a letter, a number beyond 32 bits, and a
  // fraction.
  for (const char* text : {"", "0/0/0", "0/0/0/0/0/0/0/0/0/0/0", "0/0/0/x/0/0/0/0/0/0",
                           "0/0/0/3000000000/0/0/0/0/0/0", "1.5/0/0/0/0/0/0/0/0/0"}) {
    EXPECT_FALSE(StatisticRecord::Parse(text)) << text;
  }
}

TEST(KlondikeStatistics, AWinKeepsTheShortestTimeAndTheFewestMoves) {
  StatisticRecord record;
  record.IncreasePlayedGamesAmount();
  record.IncreasePlayedGamesAmount();
  const auto win = [&](int seconds, int moves) {
    record.IncreasePlayedGamesTime(seconds);
    record.GetAverageGameTime();
    record.IncreaseWonGamesAmount();
    record.SetBestWinTime(seconds);
    record.SetBestWinMoves(moves);
  };
  win(95, 80);
  EXPECT_EQ(record.wonGames, 1);
  EXPECT_EQ(record.timeForAllPlayedGames, 95);
  // Two games were played though only one was won, so 95 / 2 is cut to 47.
  EXPECT_EQ(record.averageGameTime, 47);
  EXPECT_EQ(record.bestGameTime, 95);
  EXPECT_EQ(record.bestGameMoves, 80);
  win(120, 70);
  // The bests are independent: this slower win leaves the time alone and still lowers the moves.
  EXPECT_EQ(record.bestGameTime, 95);
  EXPECT_EQ(record.bestGameMoves, 70);
  // Games that were not won count in the average as well.
  EXPECT_EQ(record.averageGameTime, 215 / 2);
}

}  // namespace
}  // namespace merivalo::klondike
