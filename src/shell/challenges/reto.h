#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/root/crown_store.h"
#include "shell/root/so_game.h"

namespace merivalo {

// A challenge: a result to reach in one game.
struct Reto {
  // Each game tests its own kinds, and fixes what `iNumVariable` means for them.
  enum class etipoReto {
    // Of the blank record alone, which no game tests.
    none = -1,
    hangman_seguidas,
    hangman_sinerrores,
    dotsboxes_ganardiferencia,
    snakelader_ganarcasillas,
    wordsearch_tamano,
    wordsearch_tiempo,
    domino_ganardiferencia,
    onet_tiempo,
    snake_puntos,
    buscaminas_dificultad,
    buscaminas_tiempo,
    j2048_puntos,
    cuatroraya_ganartiempo,
    sos_ganardiferencia,
    sudoku_dificultad,
    sudoku_tiempo,
    solitario_tiempo,
    ttt_seguidas,
    damas_movimientos,
    ajedrez_movimientos,
    knucklebones_win,
    knucklebones_points,
    knucklebones_triple,
    bingo_completed,
    bingo_line,
    bottles_movements,
    bubblePuzzle_points,
    arkanoid_points,
    tetris_points,
    ludo_position,
    ludo_time,
    carrom_7points,
    carrom_win,
    carrom_scoreQueen,
    rummy_win,
    rummy_win_set,
  };

  bool Unlocked() const { return game && game->Unlocked(); }

  // A record of the catalogue. Null in the blank record alone.
  const SO_Game* game = nullptr;
  int iDificultad = 0;
  // The game's logo, unless the record names another picture.
  Sprite icon;
  // The target: points, seconds, wins in a row, moves, a margin or a level.
  int iNumVariable = 0;
  // It may be the day's first challenge, and a replacement.
  bool easy = false;
  etipoReto tipoReto = etipoReto::none;
  // The text code of the description. A {0} in that text stands for `iNumVariable`.
  std::string sExplicacion;
};

// The kind's name as written above, which is also its name in analytics.
std::string_view KindName(Reto::etipoReto kind);
std::optional<Reto::etipoReto> ParseKind(std::string_view name);

// Every record of assets/Retos, in order of file name. Each file, <game>.json, holds a list:
//
//   [{"game": "TIC_TAC_TOE", "tipoReto": "ttt_seguidas", "iNumVariable": 2, "iDificultad": 1,
//     "easy": true, "sExplicacion": "ttt_challenge_streak"}]
//
// `game` is a MiniGames name; "icon", a picture's name, may be added. A record that is malformed,
// or whose game is not in the catalogue, is logged and skipped.
std::vector<Reto> LoadRetos();
// The records of one such file.
std::vector<Reto> ParseRetos(std::string_view json, std::string_view file_name);

}  // namespace merivalo
