#pragma once

#include <gtest/gtest.h>

#include <string>

namespace merivalo {

// Names a test that runs once for each scene.
inline std::string SceneTestName(const ::testing::TestParamInfo<std::string>& scene) {
  std::string name = scene.param;
  std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
  return name;
}

}  // namespace merivalo
