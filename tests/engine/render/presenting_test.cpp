#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawing_test.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/render/shape.h"

namespace merivalo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class Mover : public Component {};

Routine MoveLater(Object* box) {
  co_await Seconds(0.5f);
  box->At(40, 40);
}

class PresentingTest : public DrawingTest {
 protected:
  PresentingTest() {
    Root().Child("Wash").Stretch().Add<Shape>(kBlue.WithAlpha(0.3f), 30);
    label.object().At(0, -100).Sized(200, 40);
  }

  // One frame of the window's loop.
  bool Presents() {
    Step();
    Screen::BuildFrame();
    return Screen::PresentFrame();
  }
  // How many of the next `frames` are presented.
  int Presented(int frames) {
    int count = 0;
    for (int i = 0; i < frames; ++i) count += Presents();
    return count;
  }
  // What the screen shows is what a frame drawn from nothing would show.
  static void ExpectNothingStale() {
    const Screenshot shown = Engine::Get<Display>().Read();
    const Screenshot fresh = Screen::Capture();
    ASSERT_EQ(shown.rgba.size(), fresh.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < shown.rgba.size(); ++i) differing += shown.rgba[i] != fresh.rgba[i];
    EXPECT_EQ(differing, 0u);
  }

  Object& box = Box(Root(), {-60, 60}, {30.5f, 20}, kRed);
  Label& label = Root().Child("Label").Add<Label>("12:00", TextStyle{.color = kGreen});
};

TEST_F(PresentingTest, AStillSceneIsPresentedOnceAndEachChangeAgain) {
  EXPECT_EQ(Presented(10), 1);

  tween::Fade(*box.Get<Shape>(), 0.2f, 0.25f);
  EXPECT_EQ(Presented(30), 15);

  label.SetText("12:01");
  EXPECT_EQ(Presented(5), 1);

  box.Add<Mover>().StartRoutine(MoveLater(&box));
  EXPECT_EQ(Presented(20), 0);
  EXPECT_EQ(Presented(20), 1);

  Camera::SetScreenSize({400, 480});
  EXPECT_EQ(Presented(5), 1);

  // After an expose, whatever the window held is gone.
  Screen::DrawWhole();
  EXPECT_EQ(Presented(5), 1);
}

TEST_F(PresentingTest, APartDrawnAloneLeavesNoSeamOrStalePixel) {
  Box(Root(), {30, -20}, {80, 80}, kWhite.WithAlpha(0.5f)).Rotated(20);
  Presents();
  for (int i = 1; i <= 12; ++i) {
    // Across the soft edges of the others, by fractions of a pixel.
    box.At(-60 + 7.3f * i, 60 - 5.1f * i).Rotated(9.f * i);
    label.color = kWhite.WithAlpha(1 - 0.05f * i);
    ASSERT_TRUE(Presents());
  }
  ExpectNothingStale();
}

TEST_F(PresentingTest, OnlyWhatChangesIsDrawn) {
  Renderer& renderer = Engine::Get<Renderer>();
  ShownFrame shown;
  Screen::BuildFrame();
  EXPECT_THAT(shown.Changes(renderer.list).parts, ElementsAre(Rect{{}, {360, 480}}));
  shown.Remember(renderer.list);
  Screen::BuildFrame();
  EXPECT_THAT(shown.Changes(renderer.list).parts, IsEmpty());

  // The box's old and new places, in pixels from the top left, and a pixel around them.
  box.At(-50, 60);
  Screen::BuildFrame();
  EXPECT_THAT(shown.Changes(renderer.list).parts, ElementsAre(Rect{{104, 169}, {146, 191}}));

  // Another text of the same length: only the label's own rectangle, a pixel around it.
  shown.Remember(renderer.list);
  label.SetText("12:10");
  Screen::BuildFrame();
  const std::vector<Rect> text = shown.Changes(renderer.list).parts;
  ASSERT_THAT(text, Not(IsEmpty()));
  const Rect room{{79, 319}, {281, 361}};
  for (const Rect part : text) EXPECT_EQ(part.Clipped(room), part);

  // Two changes far apart are drawn apart.
  shown.Remember(renderer.list);
  box.At(-60, 60);
  label.SetText("12:00");
  Screen::BuildFrame();
  EXPECT_EQ(shown.Changes(renderer.list).parts.size(), 2u);
}

TEST_F(PresentingTest, ATextThatGrowsRedrawsOnlyItselfThoughTheRestMovesAlongTheList) {
  // Drawn after the label, so that its triangles come later in the list; another text stays.
  for (int i = 0; i < 6; ++i) Box(Root(), {-150.f + 60 * i, 200}, {40, 40}, kGreen);
  Root().Child("Still").At(0, 150).Sized(200, 40).Add<Label>("Hello", TextStyle{});
  Renderer& renderer = Engine::Get<Renderer>();
  ShownFrame shown;
  Screen::BuildFrame();
  shown.Remember(renderer.list);

  // With digits that no text has shown yet.
  label.SetText("12:34:56");
  Box(Root(), {100, -200}, {20, 20}, kBlue);
  Screen::BuildFrame();
  const ShownFrame::Change change = shown.Changes(renderer.list);
  ASSERT_THAT(change.parts, Not(IsEmpty()));
  const Rect label_room{{0, 300}, {360, 380}}, new_box{{269, 429}, {291, 451}};
  for (const Rect part : change.parts) {
    EXPECT_TRUE(part.Clipped(label_room) == part || part.Clipped(new_box) == part)
        << part.min.x << ' ' << part.min.y << ' ' << part.max.x << ' ' << part.max.y;
  }
}

TEST_F(PresentingTest, AWindowFadingInOverAStillSceneLeavesNothingStale) {
  // A scene of many triangles, which the window then covers.
  std::vector<Object*> scene;
  for (int i = 0; i < 40; ++i) {
    scene.push_back(
        &Box(Root(), {-150.f + 37 * (i % 9), -200.f + 90 * (i / 9)}, {30, 30}, kRed.WithAlpha(0.8f))
             .Rotated(7.f * i));
  }
  Object& dim = Root().Child("Dim").Stretch().Add<Shape>(kBlack.WithAlpha(0)).object();
  Object& window = Box(Root(), {0, 0}, {200, 150}, kWhite.WithAlpha(0.9f));
  Presents();
  for (int i = 1; i <= 12; ++i) {
    dim.Get<Shape>()->color = kBlack.WithAlpha(0.05f * i);
    window.Scaled(0.5f + 0.04f * i);
    // Midway the scene below changes, and then stays again.
    if (i == 6) scene[3]->At(10, 10);
    ASSERT_TRUE(Presents());
    // A look at the screen draws it whole and starts the count of steady frames again, so only
    // twice: once the first backdrop has served, and once the scene changed under it and the next
    // one has been made.
    if (i == 5 || i == 12) ExpectNothingStale();
  }
  // A small change under the window, drawn as a part.
  scene[20]->Rotated(33);
  ASSERT_TRUE(Presents());
  ExpectNothingStale();
}

// As a card that is dealt: it leaves its place early in the list for one at the end, and with
// it a little else comes in, so that all between has moved along the list by more than a few.
TEST_F(PresentingTest, SomethingThatMovesFarAlongTheListRedrawsOnlyWhereItWasAndIs) {
  Object& card = Root().Child("Card").At(-100, 0).Sized(120, 40);
  card.Add<Label>("Dealt card", TextStyle{.color = kRed});
  for (int i = 0; i < 40; ++i) Box(Root(), {-160.f + 8 * i, -180}, {6, 6}, kGreen);
  for (int i = 0; i < 40; ++i) {
    Object& text = Root().Child("Pip").At(-160.f + 8 * i, 180).Sized(8, 12);
    text.Add<Label>(i % 2 ? "7" : "4", TextStyle{.color = kBlue});
  }
  Renderer& renderer = Engine::Get<Renderer>();
  ShownFrame shown;
  Step();
  Screen::BuildFrame();
  shown.Remember(renderer.list);

  card.SetSiblingIndex(static_cast<int>(Root().Children().size()) - 1);
  card.At(100, 0);
  Box(Root(), {0, 100}, {10, 10}, kBlue);
  Step();
  Screen::BuildFrame();
  const ShownFrame::Change change = shown.Changes(renderer.list);
  ASSERT_THAT(change.parts, Not(IsEmpty()));
  const Rect band{{0, 130}, {360, 270}};
  for (const Rect part : change.parts) {
    EXPECT_EQ(part.Clipped(band), part)
        << part.min.x << ' ' << part.min.y << ' ' << part.max.x << ' ' << part.max.y;
  }
}

// Software OpenGL takes its number of threads when video starts: a limit set later is not heard.
TEST_F(PresentingTest, SoftwareDrawingUsesNoMoreThreadsThanItIsAllowed) {
  EXPECT_TRUE(Presents());
  const char* limit = std::getenv("LP_NUM_THREADS");
  ASSERT_NE(limit, nullptr);
  int drawing = 0;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(thread.path() / "comm"), name);
    drawing += name.starts_with("llvmpipe");
  }
  EXPECT_LE(drawing, std::atoi(limit));
}

}  // namespace
}  // namespace merivalo
