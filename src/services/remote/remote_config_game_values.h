#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace merivalo {

// The gameplay numbers that the remote key "gameplay_values" may change, with their defaults.
struct RemoteConfigGameValues {
  struct CrownLock {
    std::string_view name;
    int crowns = 0;
  };

  // The crowns that unlock each game, in the order of MiniGames.
  std::array<CrownLock, 29> crownLocks{{
      {"crownLock_Hangman", 0},        {"crownLock_DotsAndBoxes", 0},
      {"crownLock_SnakesStairs", 45},  {"crownLock_WordSearch", 0},
      {"crownLock_Dominoes", 250},     {"crownLock_Onet", 0},
      {"crownLock_Snake", 0},          {"crownLock_two_four_eight", 0},
      {"crownLock_fourInRow", 120},    {"crownLock_SOS", 0},
      {"crownLock_Sudoku", 0},         {"crownLock_Buscaminas", 0},
      {"crownLock_TicTacToe", 0},      {"crownLock_Solitaire", 0},
      {"crownLock_Ajedrez", 0},        {"crownLock_Damas", 0},
      {"crownLock_Esoba", 150},        {"crownLock_Tute", 290},
      {"crownLock_Brisca", 460},       {"crownLock_Blocks", 0},
      {"crownLock_KnuckleBones", 0},   {"crownLock_Bingo", 0},
      {"crownLock_Bottles", 0},        {"crownLock_Carrom", 440},
      {"crownLock_BubblePuzzle", 180}, {"crownLock_Tetris", 500},
      {"crownLock_Arkanoid", 360},     {"crownLock_Ludo", 90},
      {"crownLock_Rumy", 210},
  }};

  // The crowns of the day's three challenges, and of a further one after an advertisement.
  int crownChallenge0 = 20;
  int crownChallenge1 = 15;
  int crownChallenge2 = 10;
  int crownChallengeRewarded = 15;

  // The menu's rewarded-crowns offer: what it draws from, and the launches and games it needs.
  std::vector<int> crownRewardedValues{10, 20, 30};
  int rewardedPopUpSessionRequisite = 2;
  int rewardedPopUpGamesRequisite = 5;

  // `game` is a MiniGames number.
  int CrownsCost(int game) const { return crownLocks.at(game).crowns; }

  // Members that `text` omits keep their defaults, and its crownRewardedValues go after the default
  // ones. A text that is no such record is logged and gives nothing.
  static std::optional<RemoteConfigGameValues> Parse(std::string_view text);
};

}  // namespace merivalo
