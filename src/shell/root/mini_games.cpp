/*
 * Maps each game to its name, its scene and the action that opens it, and finds a game again by
 * name or scene. All of these lookups share one constant table whose row number is the
 * enumerator's number: RowOf goes from game to row, and FindBy searches one column. A value
 * outside the table is given the row kNoGame, and a text that matches no row gives nullopt.
 */
#include "shell/root/mini_games.h"

#include <array>

namespace merivalo {
namespace {

// One row of kGames. A new game needs its row at the same position as its enumerator, or every
// lookup after it shifts. A row left out still compiles: the array fills up at its end with an
// empty name and scene and with action number 0, which is OpenSettings.
struct GameRow {
  std::string_view name;
  std::string_view scene;
  GameAction action;
};

// In the order of MiniGames.
constexpr std::array<GameRow, kMiniGameCount> kGames{{
    {"HANGMAN", "Hangman", GameAction::OpenHangman},
    {"DOTS_BOXES", "DotsAndBoxes", GameAction::OpenDotsAndBoxes},
    {"SNAKES_STAIRS", "Snakes&Stairs", GameAction::OpenSnakesAnsStairs},
    {"WORD_SEARCH", "WordSearch", GameAction::OpenWordSearch},
    {"DOMINOES", "Dominoes", GameAction::OpenDominoes},
    {"ONET", "Onet", GameAction::OpenOnet},
    {"SNAKE", "Snake", GameAction::OpenSnake},
    {"two_four_eight", "2048", GameAction::Open2048},
    {"FOUR_IN_ROW", "Conecta4", GameAction::Open4InRow},
    {"SOS", "SosGame", GameAction::OpenSosGame},
    {"SUDOKU", "Sudoku", GameAction::OpenSudoku},
    {"BUSCAMINAS", "Buscaminas", GameAction::OpenBuscaminas},
    {"TIC_TAC_TOE", "TicTacToe", GameAction::OpenTicTacToe},
    {"SOLITAIRE", "Solitaire", GameAction::OpenSolitaire},
    {"AJEDREZ", "Ajedrez", GameAction::OpenAjedrez},
    {"DAMAS", "Damas", GameAction::OpenDamas},
    {"ESCOBA", "Escoba", GameAction::OpenEscobas},
    {"TUTE", "Tute", GameAction::OpenTute},
    {"BRISCA", "Brisca", GameAction::OpenBrisca},
    {"BLOCKS", "Blocks", GameAction::OpenBlocks},
    {"KNUCKLEBONES", "Knucklebones", GameAction::OpenKnucklebones},
    {"BINGO", "Bingo", GameAction::OpenBingo},
    {"BOTTLES", "Bottles", GameAction::OpenBottles},
    {"CARROM", "Carrom", GameAction::OpenCarrom},
    {"BUBBLEPUZZLE", "BubblePuzzle", GameAction::OpenBubblePuzzle},
    {"TETRIS", "Tetris", GameAction::OpenTetris},
    {"ARKANOID", "Arkanoid", GameAction::OpenArkanoid},
    {"LUDO", "Ludo", GameAction::OpenLudo},
    {"RUMY", "Rummy", GameAction::OpenRumy},
}};
constexpr GameRow kNoGame{"", kMenuScene, GameAction::NONE};

// The cast to an unsigned type turns a negative value into a huge index, so one comparison covers
// both ends: with 29 games, -1 and 29 both get kNoGame.
const GameRow& RowOf(MiniGames game) {
  const auto index = static_cast<std::size_t>(game);
  return index < kGames.size() ? kGames[index] : kNoGame;
}

// `column` points to a member of GameRow, so one loop serves names and scenes alike. The match is
// exact, with case: "TIC_TAC_TOE" gives game 12, "tic_tac_toe" gives nullopt.
std::optional<MiniGames> FindBy(std::string_view GameRow::* column, std::string_view value) {
  for (int index = 0; index < kMiniGameCount; ++index) {
    if (kGames[index].*column == value) return static_cast<MiniGames>(index);
  }
  return std::nullopt;
}

}  // namespace

std::string_view NameOf(MiniGames game) { return RowOf(game).name; }
std::string_view SceneNameOf(MiniGames game) { return RowOf(game).scene; }
GameAction OpeningActionOf(MiniGames game) { return RowOf(game).action; }

std::optional<MiniGames> GameNamed(std::string_view name) { return FindBy(&GameRow::name, name); }

// The menu's scene stands in no row of the table, so it gives nullopt.
std::optional<MiniGames> GameOfScene(std::string_view scene) {
  return FindBy(&GameRow::scene, scene);
}

}  // namespace merivalo
