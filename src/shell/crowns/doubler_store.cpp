/*
 * Keeps the doubler's window in the preferences as a game number, an active flag and a start time
 * in text form. Waiting, offering and spending all end in Store, which writes flag and start
 * together, while only an offer changes the game number.
 */
#include "shell/crowns/doubler_store.h"

#include "engine/prefs/prefs.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

constexpr std::string_view kGameKey = GameManager::PP_CROWNDOUBLERGAME;
constexpr std::string_view kActiveKey = GameManager::PP_CROWNDOUBLERACTIVE;
constexpr std::string_view kStartKey = GameManager::PP_CROWNDOUBLERGAMETIMER;
constexpr int kOn = 1;
constexpr int kOff = -1;
constexpr std::string_view kNoWindow = "niente";

// A missing flag reads as kOff, and any other value than kOff counts as an offer.
bool Offering() { return Prefs().GetInt(kActiveKey, kOff) != kOff; }

void Store(int active, std::string_view start) {
  Prefs().SetString(kStartKey, start);
  Prefs().SaveInt(kActiveKey, active);
}

}  // namespace

bool DoublerArmedFor(MiniGames game) {
  return Offering() && Prefs().GetInt(kGameKey) == static_cast<int>(game);
}

// The text in place of a start is no time, so StoredDoublerWindow then returns none and the button
// begins a new wait.
void SpendDoubler() { Store(kOff, kNoWindow); }

std::optional<DoublerWindow> StoredDoublerWindow() {
  const std::optional<DateTime> start = ParseDateTime(Prefs().GetString(kStartKey, kNoWindow));
  if (!start) return std::nullopt;
  return DoublerWindow{*start, Offering()};
}

std::optional<int> StoredDoublerGame() {
  if (!Prefs().HasKey(kGameKey)) return std::nullopt;
  return Prefs().GetInt(kGameKey);
}

void StoreDoublerWait(DateTime start) { Store(kOff, FormatDateTime(start)); }

void StoreDoublerOffer(MiniGames game, DateTime start) {
  Prefs().SetInt(kGameKey, static_cast<int>(game));
  Store(kOn, FormatDateTime(start));
}

}  // namespace merivalo
