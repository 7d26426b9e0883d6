#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/session.h"

namespace merivalo {

// One line of results. Its fields keep their order.
using ResultLine = nlohmann::ordered_json;

// What a command throws when the app does not do what a player would expect.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws Stuck with `complaint` unless `holds`.
void Require(bool holds, std::string_view complaint);

// What the commands share: the running app and the place for their results.
class Driver {
 public:
  using Output = std::function<void(const ResultLine&)>;

  Driver(SessionOptions options, Output output)
      : options_(std::move(options)), output_(std::move(output)) {}

  // Started on first use.
  Session& App();
  // Quits the app; the next use starts it again.
  void Quit() { session_.reset(); }

  void Report(const ResultLine& line);
  // No line so far has said "ok":false.
  bool AllOk() const { return all_ok_; }

  // Reports `line` as `work` leaves it, or gives up.
  void Attempt(ResultLine line, const std::function<void(ResultLine&)>& work);
  // Reports the failure and quits the app, so that it does not spoil what follows.
  void GiveUp(ResultLine line, const Stuck& stuck);

 private:
  SessionOptions options_;
  Output output_;
  std::unique_ptr<Session> session_;
  bool all_ok_ = true;
};

std::vector<std::string> GameSceneNames();
std::vector<std::string> MenuAndGameSceneNames();

}  // namespace merivalo
