#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "temp_folder/temp_folder.h"

namespace merivalo {

// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // How many lines contain `text`.
  int Count(std::string_view text) const;

 private:
  struct Lines;

  std::unique_ptr<Lines> lines_;
  LogSink previous_;
};

// A bare engine on a virtual clock with an empty scene and an empty data folder.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { Restart(); }

  // Replaces the engine, keeping the data folder.
  void Restart(EngineOptions options = {});
  void Step(int frames = 1);
  void Run(float seconds);
  static Object& Root() { return Scenes::Root(); }

  TempFolder data;
  LogCapture log;
  std::unique_ptr<Engine> engine;
};

}  // namespace merivalo
