#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "driver/bot.h"

namespace merivalo {

// A game whose scene is open, and the bot of its current match. Whatever goes wrong throws Stuck.
class Match {
 public:
  Match(Session& session, std::string scene);

  Bot& bot() const { return *bot_; }

  // The bot plays until `enough` holds, or until the match is over, which gives its result.
  std::optional<Outcome> PlayUntil(const std::function<bool()>& enough);
  std::optional<Outcome> PlayFor(double seconds);
  Outcome Finish();

  // From a result on to the next match, or to the menu.
  void Replay();
  void GoHome();

 private:
  void Begin();

  Session& session_;
  std::string scene_;
  std::unique_ptr<Bot> bot_;
  double deadline_ = 0;
};

// Loads the menu afresh, and waits until it takes taps.
void OpenMenu(Session& session);
// Opens the game by its tile.
Match StartMatch(Session& session, const std::string& scene);

}  // namespace merivalo
