#pragma once

#include <optional>

#include "engine/core/calendar.h"
#include "shell/root/mini_games.h"

// The doubler's stored offer, which the menu makes and the end of a match spends.
namespace merivalo {

// The next finished match of `game` pays double.
bool DoublerArmedFor(MiniGames game);
void SpendDoubler();

struct DoublerWindow {
  DateTime start;
  // False while the doubler waits to draw its first game.
  bool offering = false;
};

// None once the offer is spent, and when the stored start is no time.
std::optional<DoublerWindow> StoredDoublerWindow();
// The number of the game that was offered last, whether or not the offer still stands.
std::optional<int> StoredDoublerGame();
void StoreDoublerWait(DateTime start);
void StoreDoublerOffer(MiniGames game, DateTime start);

}  // namespace merivalo
