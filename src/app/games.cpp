/*
 * Holds the table that ties a game's scene name to the function that builds its scene. Callers get
 * the table by reference and walk it, as scene registration does, so a game that is missing here
 * cannot be loaded by name through that route. The names are plain text and need not resemble the
 * namespace of the builder beside them: "Onet" is built by tile_match and "Damas" by checkers.
 */
#include "app/games.h"

#include "games/bingo/scene.h"
#include "games/block_puzzle/scene.h"
#include "games/bottles/scene.h"
#include "games/brick_breaker/scene.h"
#include "games/bubble_shooter/scene.h"
#include "games/carrom/scene.h"
#include "games/checkers/scene.h"
#include "games/chess/scene.h"
#include "games/dominoes/scene.h"
#include "games/dots_and_boxes/scene.h"
#include "games/falling_blocks/scene.h"
#include "games/four_in_a_row/scene.h"
#include "games/klondike/scene.h"
#include "games/knucklebones/scene.h"
#include "games/ludo/scene.h"
#include "games/minesweeper/scene.h"
#include "games/rummy/scene.h"
#include "games/snake/scene.h"
#include "games/snakes_and_ladders/scene.h"
#include "games/sos/scene.h"
#include "games/spanish_cards/brisca/scene.h"
#include "games/spanish_cards/chinchon/scene.h"
#include "games/spanish_cards/escoba/scene.h"
#include "games/spanish_cards/tute/scene.h"
#include "games/tic_tac_toe/scene.h"
#include "games/tile_match/scene.h"
#include "games/two_four_eight/scene.h"
#include "games/words/hangman/scene.h"
#include "games/words/sudoku/scene.h"
#include "games/words/word_search/scene.h"

namespace merivalo {

// The table is built on the first call and lives until the program ends, so the reference and the
// views in it stay valid: each name views a string literal. Renaming an entry changes the name
// under which its scene is registered, so whatever loads that scene by name must change with it.
// The order of the rows is part of the result, since callers receive the vector as it stands.
const std::vector<GameScene>& GameScenes() {
  // clang-format off
  static const std::vector<GameScene> kScenes = {
      {"TicTacToe", tic_tac_toe::BuildScene},
      {"2048", two_four_eight::BuildScene},
      {"Conecta4", four_in_a_row::BuildScene},
      {"DotsAndBoxes", dots_and_boxes::BuildScene},
      {"Snake", snake::BuildScene},
      {"WordSearch", word_search::BuildScene},
      {"Blocks", block_puzzle::BuildScene},
      {"Dominoes", dominoes::BuildScene},
      {"Onet", tile_match::BuildScene},
      {"Arkanoid", brick_breaker::BuildScene},
      {"Brisca", spanish_cards::brisca::BuildScene},
      {"Escoba", spanish_cards::escoba::BuildScene},
      {"Tute", spanish_cards::tute::BuildScene},
      {"Damas", checkers::BuildScene},
      {"SosGame", sos::BuildScene},
      {"Buscaminas", minesweeper::BuildScene},
      {"Bottles", bottles::BuildScene},
      {"Snakes&Stairs", snakes_and_ladders::BuildScene},
      {"Hangman", hangman::BuildScene},
      {"Knucklebones", knucklebones::BuildScene},
      {"Ludo", ludo::BuildScene},
      {"Solitaire", klondike::BuildScene},
      {"Carrom", carrom::BuildScene},
      {"Ajedrez", chess::BuildScene},
      {"Tetris", falling_blocks::BuildScene},
      {"Bingo", bingo::BuildScene},
      {"BubblePuzzle", bubble_shooter::BuildScene},
      {"Chinchon", spanish_cards::chinchon::BuildScene},
      {"Rummy", rummy::BuildScene},
      {"Sudoku", sudoku::BuildScene},
  };
  // clang-format on
  return kScenes;
}

}  // namespace merivalo
