#pragma once

#include <optional>
#include <string_view>

namespace merivalo {

// Both the numbers and the names are part of the stored format.
enum class MiniGames {
  HANGMAN,
  DOTS_BOXES,
  SNAKES_STAIRS,
  WORD_SEARCH,
  DOMINOES,
  ONET,
  SNAKE,
  two_four_eight,
  FOUR_IN_ROW,
  SOS,
  SUDOKU,
  BUSCAMINAS,
  TIC_TAC_TOE,
  SOLITAIRE,
  AJEDREZ,
  DAMAS,
  ESCOBA,
  TUTE,
  BRISCA,
  BLOCKS,
  KNUCKLEBONES,
  BINGO,
  BOTTLES,
  CARROM,
  BUBBLEPUZZLE,
  TETRIS,
  ARKANOID,
  LUDO,
  RUMY,
};
inline constexpr int kMiniGameCount = static_cast<int>(MiniGames::RUMY) + 1;

enum class EndGamePopUpType { draw, win, lose };

// Which of the end pop-up's figures are times in seconds, shown as a clock.
struct TimesShown {
  bool score = false;
  bool best = false;
};

// What the player last asked the root for.
enum class GameAction {
  OpenSettings,
  CloseSettings,
  OpenHangman,
  OpenWordSearch,
  OpenSudoku,
  OpenTicTacToe,
  OpenSolitaire,
  OpenDotsAndBoxes,
  OpenSosGame,
  Open2048,
  OpenBuscaminas,
  OpenSnake,
  OpenOnet,
  OpenDominoes,
  OpenSnakesAnsStairs,
  Open4InRow,
  OpenDamas,
  OpenAjedrez,
  OpenEscobas,
  OpenTute,
  OpenBrisca,
  OpenBlocks,
  OpenKnucklebones,
  OpenBingo,
  OpenBottles,
  OpenCarrom,
  OpenLudo,
  OpenRumy,
  OpenBubblePuzzle,
  OpenTetris,
  OpenArkanoid,
  RefreshChallenges,
  NONE,
};

inline constexpr std::string_view kMenuScene = "Menu";

// The enumerator as it is spelt above; empty for a value that is no game.
std::string_view NameOf(MiniGames game);
// kMenuScene for a value that is no game.
std::string_view SceneNameOf(MiniGames game);
// NONE for a value that is no game.
GameAction OpeningActionOf(MiniGames game);

std::optional<MiniGames> GameNamed(std::string_view name);
std::optional<MiniGames> GameOfScene(std::string_view scene);

}  // namespace merivalo
