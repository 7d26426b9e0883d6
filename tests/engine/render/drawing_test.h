#pragma once

#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace merivalo {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// A black canvas at one pixel to the dp, whose pixels can be probed.
class DrawingTest : public EngineTest {
 protected:
  struct Probe {
    Vec2 world;
    Color expected;
  };

  DrawingTest();

  static Object& Box(Object& parent, Vec2 center, Vec2 size, Color color);
  // Takes a screenshot.
  static void ExpectPixels(std::initializer_list<Probe> probes);
  // The sum over all pixels of how red they are, from 0 to 1: the area of a red shape.
  static float RedArea(const Screenshot& shot);
  // How many pixels are neither fully red nor without red.
  static int SoftPixels(const Screenshot& shot);
};

}  // namespace merivalo
