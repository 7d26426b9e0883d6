/*
 * Starts the app on first use, passes result lines to the output and remembers whether one of them
 * failed. A Stuck thrown inside Attempt ends in GiveUp, which reports the line as failed and
 * quits, so that the next App() starts a new session.
 */
#include "driver/driver.h"

#include "app/games.h"

namespace merivalo {

void Require(bool holds, std::string_view complaint) {
  if (!holds) throw Stuck(std::string(complaint));
}

Session& Driver::App() {
  if (!session_) session_ = std::make_unique<Session>(options_);
  return *session_;
}

void Driver::Report(const ResultLine& line) {
  // A line without "ok" counts as passed, and one false stays for good.
  all_ok_ = all_ok_ && line.value("ok", true);
  output_(line);
}

void Driver::Attempt(ResultLine line, const std::function<void(ResultLine&)>& work) {
  line["ok"] = true;
  try {
    work(line);
    Report(line);
  } catch (const Stuck& stuck) {
    GiveUp(std::move(line), stuck);
  }
}

void Driver::GiveUp(ResultLine line, const Stuck& stuck) {
  line["ok"] = false;
  line["error"] = stuck.what();
  Report(line);
  Quit();
}

std::vector<std::string> GameSceneNames() {
  std::vector<std::string> names;
  for (const GameScene& game : GameScenes()) names.emplace_back(game.name);
  return names;
}

std::vector<std::string> MenuAndGameSceneNames() {
  std::vector<std::string> names = GameSceneNames();
  names.emplace(names.begin(), kMenuScene);
  return names;
}

}  // namespace merivalo
