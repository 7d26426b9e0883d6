#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "shell/root/so_game.h"

namespace merivalo {

// The records of the resource folder "GamesData", loaded once and shared by all who ask:
// `Engine::Get<Catalogue>()`. A pointer to a record is good for as long as the engine runs.
//
// A record is a file such as GamesData/TicTacToe.json; a bad one is logged and skipped.
//
//   {
//     "Game": "TIC_TAC_TOE",
//     "GameName": "game_tic_tac_toe",
//     "GameLogo_Menu": "tic_tac_toe/logo",
//     "color": "#FF6B6B",
//     "order": 10,
//     "CrownPerMatch": 1,         from here on they are optional
//     "CrownsCost": 0,
//     "sMisionCrownRush": "",
//     "recordTarget": [1, 2, 3]
//   }
class Catalogue : public Subsystem {
 public:
  Catalogue();

  // In catalogue order.
  const std::vector<SO_Game*>& Games() const { return games_; }
  // Null when the game has no record.
  SO_Game* Find(MiniGames game) const;

  // Lists `record` in place of any earlier one of its game. The root takes its list when it is
  // created.
  SO_Game& Put(SO_Game record);
  void Clear() { games_.clear(); }

 private:
  std::deque<SO_Game> records_;
  std::vector<SO_Game*> games_;
};

// Logs what is wrong with a record that it refuses.
std::optional<SO_Game> ParseGameRecord(std::string_view name, std::string_view json);

}  // namespace merivalo
