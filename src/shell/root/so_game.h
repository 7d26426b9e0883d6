#pragma once

#include <array>
#include <string>

#include "engine/render/sprite.h"
#include "shell/root/mini_games.h"

namespace merivalo {

// The catalogue's record of one game. See catalogue.h for the file that it comes from.
struct SO_Game {
  // The record's file name, without its ending.
  std::string name;
  MiniGames Game = MiniGames::HANGMAN;
  // The text code of the name that players see.
  std::string GameName;
  int CrownPerMatch = 1;
  // Transparent: it is shown on a slab of `color`.
  Sprite GameLogo_Menu;
  Color color = Color::Hex(0x9B7BFF);
  // The crowns that unlock it. The root replaces it by the remote value.
  int CrownsCost = 0;
  // The text code of its crown-rush mission.
  std::string sMisionCrownRush;
  // The good results needed for the bronze, silver and gold badge.
  std::array<int, 3> recordTarget{1, 2, 3};
  // Its place in the catalogue: the lowest comes first.
  int order = 0;

  // 2 gold, 1 silver, 0 bronze, -1 no badge.
  int RecordLevel() const;
  bool IsPremium() const { return CrownsCost > 0; }
  // The crowns held pay for it.
  bool Unlocked() const;
  // How analytics names the game.
  std::string ToString() const { return name + " (SO_Game)"; }

  // The stored counters of its finished matches and of its good results.
  std::string PlaysKey() const;
  std::string BadgeKey() const;
};

}  // namespace merivalo
