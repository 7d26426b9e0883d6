#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "support/log_capture.h"
#include "temp_folder/temp_folder.h"

namespace merivalo {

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
