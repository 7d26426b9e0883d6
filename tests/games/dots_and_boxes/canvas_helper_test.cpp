/*
 * Sets a screen size on Camera, steps the engine so that CanvasHelper can react, then reads back
 * its static sizes, its orientation flag and the anchors of the safe area. A new size shows only
 * after a step, so each check follows one.
 */
#include "games/dots_and_boxes/canvas_helper.h"

#include "engine/core/camera.h"
#include "support/engine_test.h"

namespace merivalo::dots_and_boxes {
namespace {

class CanvasHelperTest : public EngineTest {
 protected:
  // The listener list is static and outlives a test, while a listener here refers to a local
  // counter. Without the clearing, a later test could call into a dead stack frame.
  void TearDown() override { CanvasHelper::onResolutionChange.Clear(); }

  // A canvas as large as the screen, on which the drawable canvas may leave side bands.
  static Object& ScreenCanvas(bool with_safe_area = true) {
    Object& canvas = Root().Child("Canvas").Sized(Camera::ScreenSize() / Camera::PixelsPerDp());
    if (with_safe_area) canvas.Child("SafeArea");
    canvas.Add<CanvasHelper>();
    return canvas;
  }
};

TEST_F(CanvasHelperTest, TheSafeAreaChildCoversThePartOfTheScreenThatShowsTheGame) {
  Camera::SetScreenSize({360, 640});
  Object& canvas = ScreenCanvas();
  Step();
  const Object& safe_area = *canvas.Find("SafeArea");
  EXPECT_EQ(safe_area.anchor_min, Vec2(0, 0));
  EXPECT_EQ(safe_area.anchor_max, Vec2(1, 1));

  // A wider window: the game keeps its width in the middle, and the canvas is resized with it.
  Camera::SetScreenSize({1200, 800});
  canvas.Sized(Camera::ScreenSize() / Camera::PixelsPerDp());
  Step();
  // The game is 600 of the 1200 pixels wide, with a band of 300 on each side: 300 / 1200 = 0.25
  // and 900 / 1200 = 0.75.
  EXPECT_EQ(safe_area.anchor_min, Vec2(0.25f, 0));
  EXPECT_EQ(safe_area.anchor_max, Vec2(0.75f, 1));
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), safe_area.Size());
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), canvas.Size());
}

TEST_F(CanvasHelperTest, TheFirstHelperTellsOfEachNewResolutionOnce) {
  Camera::SetScreenSize({360, 640});
  ScreenCanvas();
  // With two helpers alive, a count of 1 after a change, not 2, shows that just one of them
  // reports it.
  ScreenCanvas();
  int changes = 0;
  CanvasHelper::onResolutionChange.Add(Callback<>::Unowned([&] { ++changes; }));
  Step(3);
  EXPECT_EQ(changes, 0);

  Camera::SetScreenSize({1200, 800});
  Step(3);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(CanvasHelper::isLandscape);
  Camera::SetScreenSize({360, 640});
  Step();
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(CanvasHelper::isLandscape);
}

TEST_F(CanvasHelperTest, WithoutASafeAreaChildTheCanvasSizeStandsForIt) {
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vec2());
  Camera::SetScreenSize({360, 640});
  Object& canvas = ScreenCanvas(false);
  Step();
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), canvas.Size());
  // The size must fall back to zero with the canvas, as it was before one existed.
  canvas.Destroy();
  Step();
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vec2());
}

}  // namespace
}  // namespace merivalo::dots_and_boxes
