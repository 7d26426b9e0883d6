/*
 * Checks shuffles, resizers and decorations by their results: the orders drawn, the share of the
 * screen that a band covers, and where things stand after a stretch of engine time. The resizer
 * and decoration tests build their objects under the root, then let the engine run, and only then
 * measure.
 */
#include <numeric>
#include <set>
#include <thread>

#include "engine/core/camera.h"
#include "engine/render/shape.h"
#include "shell/layout/decorations.h"
#include "shell/layout/design_aids.h"
#include "shell/layout/resizers.h"
#include "shell/layout/shuffle.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

using ShellLayoutTest = EngineTest;

// Bounds are fractions of the screen height, with 0 at the bottom and 1 at the top.
void ExpectBand(const Object& band, float bottom, float top) {
  const Rect rect = band.WorldRect();
  EXPECT_NEAR(Camera::WorldToViewport(rect.min).y, bottom, 1e-4) << band.name;
  EXPECT_NEAR(Camera::WorldToViewport(rect.max).y, top, 1e-4) << band.name;
}

TEST_F(ShellLayoutTest, ShufflesReachEveryOrder) {
  std::set<std::vector<int>> from_the_end, from_the_front;
  // Three items have six orders. With fair draws a given one is missed in 100 rounds with a chance
  // of (5/6)^100, about one in 80 million.
  for (int round = 0; round < 100; ++round) {
    std::vector<int> first{1, 2, 3}, second = first;
    MyExtensions::Shuffle(first);
    IListExtensions::MyShuffle(second);
    from_the_end.insert(first);
    from_the_front.insert(second);
  }
  EXPECT_EQ(from_the_end.size(), 6u);
  EXPECT_EQ(from_the_front.size(), 6u);
}

TEST_F(ShellLayoutTest, AShuffleRepeatsFromTheSeedWhateverOtherThreadsDraw) {
  const auto shuffled = [] {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    MyExtensions::Shuffle(list);
    return list;
  };
  const std::vector<int> first = shuffled();
  // Back to the same seed. The thread is joined before the next shuffle, so its draws have been
  // made by then and would show if they came from the main thread's sequence.
  Restart();
  std::thread([&] { EXPECT_NE(shuffled(), first); }).join();
  EXPECT_EQ(shuffled(), first);
  Restart({.seed = 2});
  EXPECT_NE(shuffled(), first);
}

TEST_F(ShellLayoutTest, ResizersSpanTheirBands) {
  Object& area = Root().Child("Area");
  Object &header = area.Child("Header"), &body = area.Child("Body"), &footer = area.Child("Footer");
  // The banner ends at 0.1 and the safe area at 0.9, which leaves 0.8. The header takes 0.25 of
  // that, 0.2, and the footer 0.125, 0.1; the body gets 0.2 to 0.7, whose middle is 0.45.
  const auto& resizer = area.Add<GameAreaResizer>(GameAreaResizer::Parts{
      Root().Child("Safe").Span({0, 0}, {1, 0.9}), Root().Child("Banner").Span({0, 0}, {1, 0.1}),
      header, body, footer, 0.25f, 0.125f});
  Object &top = Root().Child("Top"), &band = Root().Child("Band"), &board = Root().Child("Board");
  top.Add<VerticalSizeUI>(VerticalSizeUI::CanvasPostition::TOP, 0.3f);
  band.Add<BlackBandResizer>(1.f).vertOccupation = 0.4f;
  board.Add<BoardContainerResizer>(0.1f);
  Step();

  ExpectBand(header, 0.7f, 0.9f);
  ExpectBand(body, 0.2f, 0.7f);
  ExpectBand(footer, 0.1f, 0.2f);
  EXPECT_FLOAT_EQ(resizer.GetBodyNormalizedPosY(), 0.45f);
  ExpectBand(top, 0.7f, 1);
  ExpectBand(band, 0.3f, 0.7f);
  ExpectBand(board, 0.1f, 0.9f);
}

TEST_F(ShellLayoutTest, ShinesComeEveryFewSecondsAndGoAgain) {
  Object& crown = Root().Child("Crown");
  const Object& point = crown.Child("Point");
  int shines = 0;
  crown.Add<ShinyEffect>([&shines](Object& at) {
    ++shines;
    ShinyEffect::Twinkle(at);
  });
  Run(1.9f);
  EXPECT_EQ(shines, 0);
  Run(19);
  EXPECT_GE(shines, 4);
  EXPECT_LE(shines, 10);
  // Several shines have come by now, so more than one child here would mean that old ones pile up.
  EXPECT_LE(point.ChildCount(), 1);
}

TEST_F(ShellLayoutTest, DecorationsGoRoundAgain) {
  Object &pattern = Root().Child("Pattern").At(0, 8), &icon = Root().Child("Icon");
  pattern.Add<TiledScroll>(48.f, 2.f);
  icon.Add<RotateIcon>();
  Shape& shape = Root().Child("Hue").Add<Shape>(kWhite);
  shape.object().Add<NewGameHUEShift>(shape, std::vector{kBlack, kWhite, kBlack}, 0.5f);
  Object& text = Root().Child("Frame").Sized(50, 120).Child("Text").Sized(50, 20);
  text.Add<Internaltest>().phaseTime = 2;
  Run(3);

  EXPECT_NEAR(pattern.position.y, 28, 1);
  EXPECT_NEAR(icon.rotation, 30, 1);
  EXPECT_NEAR(shape.color.r, 1, 0.05);
  EXPECT_NEAR(text.position.y, 0, 2);
}

}  // namespace
}  // namespace merivalo
