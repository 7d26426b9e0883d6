/*
 * Draws small scenes and checks the captured pixels, either as colours at chosen world points or
 * as sums over the whole picture. The fixture sets a screen on which one unit is one pixel and
 * lays black behind everything, so that areas can be worked out by hand and compared with the red
 * that was drawn. Two tests also check the draw order itself, for placement and for what a mask
 * lets an object cover.
 */
#include "engine/render/drawing_test.h"

#include "engine/core/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"

namespace merivalo {

DrawingTest::DrawingTest() {
  Camera::SetScreenSize({360, 480});
  // The low draw order keeps the backdrop under all that tests add. Being black, it adds nothing
  // to the red sums.
  Root().Child("Backdrop").Stretch().Add<Shape>(kBlack).object().draw_order = -100;
}

Object& DrawingTest::Box(Object& parent, Vec2 center, Vec2 size, Color color) {
  return parent.Child("Box").At(center).Sized(size).Add<Shape>(color).object();
}

void DrawingTest::ExpectPixels(std::initializer_list<Probe> probes) {
  const Screenshot shot = Screen::Capture();
  for (const auto& [world, expected] : probes) {
    const Color found = shot.At(world), off = found - expected;
    EXPECT_LT(std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}), 0.03f) << fmt::format(
        "({}, {}) is {:.2f} {:.2f} {:.2f}", world.x, world.y, found.r, found.g, found.b);
  }
}

// Sums the red channel in units of a full pixel, so an edge pixel that is half covered counts as
// 0.5 and the area is finer than a count of pixels.
float DrawingTest::RedArea(const Screenshot& shot) {
  int sum = 0;
  for (size_t i = 0; i < shot.rgba.size(); i += 4) sum += shot.rgba[i];
  return sum / 255.f;
}

int DrawingTest::SoftPixels(const Screenshot& shot) {
  int count = 0;
  for (size_t i = 0; i < shot.rgba.size(); i += 4) count += shot.rgba[i] > 8 && shot.rgba[i] < 247;
  return count;
}

namespace {

TEST_F(DrawingTest, LaterSiblingsAndHigherLayersLieOnTop) {
  // Added first, yet expected on top: the persistent root lies above even the raised blue box. The
  // two large white boxes at the end would hide everything if they were drawn.
  Box(Scenes::PersistentRoot(), {60, 0}, {20, 20}, kWhite);
  Box(Root(), {30, 0}, {100, 20}, kBlue).draw_order = 1;
  Box(Root(), {}, {200, 100}, kRed);
  Box(Root(), {}, {60, 60}, kGreen);
  Box(Root(), {}, {200, 200}, kWhite).Inactive();
  Box(Root(), {}, {200, 200}, kWhite).Get<Shape>()->SetEnabled(false);

  ExpectPixels({{{-80, 0}, kRed}, {{0, 20}, kGreen}, {{0, 0}, kBlue}, {{60, 0}, kWhite}});
}

TEST_F(DrawingTest, TheWalkPlacesObjectsWhereTheySayTheyAre) {
  Object& panel = Root().Child("Panel").Anchor(anchor::kTopLeft).At(20, -30).Sized(200, 100);
  Object& bar = panel.Rotated(30).Scaled(0.5f).Child("Bar").DockBottom(20, Insets::All(4));
  bar.Child("Knob").Anchor(anchor::kRight).Sized(10, 10);

  // The walk works out its own placements, so they are held against what each object reports
  // through rotation, scale, anchor and docking.
  for (const Placed& placed : DrawOrder()) {
    const Rect walked = placed.WorldRect(), asked = placed.object->WorldRect();
    EXPECT_LT(Distance(walked.min, asked.min) + Distance(walked.max, asked.max), 0.01f)
        << placed.object->name;
  }
}

TEST_F(DrawingTest, GroupsMultiplyAlphaAcrossLayers) {
  Object& outer = Box(Root(), {-50, 0}, {40, 40}, kRed);
  outer.Add<CanvasGroup>(0.5f);
  Object& inner = Box(outer, {100, 0}, {40, 40}, kGreen);
  inner.Add<CanvasGroup>(0.5f);
  inner.draw_order = 5;

  // The inner group has its own layer and still takes the outer alpha: 0.5 * 0.5 = 0.25.
  ExpectPixels({{{-50, 0}, {0.5f, 0, 0}}, {{50, 0}, {0, 0.25f, 0}}});
}

TEST_F(DrawingTest, MasksNestAndOnlyALayerEscapesThem) {
  Object& outer = Root().Child("Outer").Sized(100, 100);
  outer.Add<Mask>(30);
  Box(outer, {}, {300, 300}, kRed);
  Object& inner = outer.Child("Inner").At(50, 0).Sized(60, 20);
  inner.Add<Mask>();
  Box(inner, {}, {300, 300}, kGreen);
  Object& apart = outer.Child("Apart").At(-100, 0).Sized(20, 20);
  apart.Add<Mask>();
  Box(apart, {}, {300, 300}, kWhite);
  Box(inner, {0, 100}, {20, 20}, kBlue).draw_order = 1;

  // The point (-46, 46) is in the square but 36.8 from the corner's centre at (-20, 20), beyond
  // the radius of 30. Inner spans 20 to 80 and is cut at 50 by the outer mask, so 60 is black.
  // Apart shares nothing with the outer mask, and its white box must vanish rather than go
  // unmasked.
  ExpectPixels({{{0, 45}, kRed},
                {{0, 55}, kBlack},
                {{-46, 46}, kBlack},
                {{40, 0}, kGreen},
                {{40, 15}, kRed},
                {{60, 0}, kBlack},
                {{-70, 0}, kBlack},
                {{50, 100}, kBlue}});
  for (const Placed& placed : DrawOrder()) {
    if (placed.object->Parent() != &outer || placed.object->name != "Box") continue;
    EXPECT_TRUE(placed.Covers({0, 45}));
    EXPECT_FALSE(placed.Covers({-46, 46}));
  }
}

TEST_F(DrawingTest, ShapesCoverTheirAreaAndHaveSoftEdges) {
  const auto shape = [](float radius, float stroke = 0) {
    return [=](Object& object) { object.Add<Shape>(kRed, radius).stroke = stroke; };
  };
  const auto mask = [](Object& object) {
    object.Add<Mask>(20);
    Box(object, {}, {300, 300}, kRed);
  };
  const auto line = [](Object& object) {
    object.Add<Line>(kRed.WithAlpha(0.5f), 20, std::vector<Vec2>{{}, {50, 0}, {50, 0}, {50, 50}});
  };
  // Areas follow from the geometry. The ring is pi * (50² - 40²). The rounded mask is 3600 less
  // its corners, (4 - pi) * 400. The line is two strips of 1000 less their overlap of 100, plus
  // two round ends and a quarter disc at the bend, 125 pi together, all halved by its alpha.
  const struct {
    const char* name;
    Vec2 size;
    std::function<void(Object&)> add;
    float area;
  } cases[] = {
      {"square", {60, 60}, shape(0), 3600},
      {"small disc", {30, 30}, shape(Shape::kRound), kPi * 225},
      {"large disc", {200, 200}, shape(Shape::kRound), kPi * 10000},
      {"pill", {80, 20}, shape(Shape::kRound), 1200 + kPi * 100},
      {"ring", {100, 100}, shape(Shape::kRound, 10), kPi * 900},
      {"hairline", {200, 0.5f}, shape(0), 100},
      {"mask", {60, 60}, mask, 2000 + kPi * 400},
      // Half transparent, so a part that is drawn twice would count.
      {"line", {}, line, (1900 + kPi * 125) / 2},
  };
  for (const auto& [name, size, add, area] : cases) {
    Object& object = Root().Child(name).Sized(size).Rotated(17);
    add(object);
    const Screenshot shot = Screen::Capture();
    EXPECT_NEAR(RedArea(shot), area, area * 0.012f) << name;
    EXPECT_GT(SoftPixels(shot), 2 * std::sqrt(area)) << name;
    object.DestroyAtOnce();
  }
}

TEST_F(DrawingTest, ATranslucentCrescentDoesNotShowThroughItsCover) {
  struct Covered : Graphic {
    void Draw(Painter& painter) const override {
      // The cover is the same shape moved up by 10, which leaves a red strip of 120 * 10 = 1200.
      // Red running on under the cover would show through the blue at half alpha and raise that
      // sum.
      painter.FillCrescent({{-60, -40}, {60, 40}}, 20, 10, kRed);
      painter.FillRect({{-60, -30}, {60, 50}}, 20, kBlue);
    }
  };
  Covered& covered = Root().Child("Covered").Add<Covered>();
  for (const float alpha : {1.f, 0.5f}) {
    covered.color.a = alpha;
    covered.object().rotation = 0;
    ExpectPixels({{{0, -25}, kBlue * alpha}, {{0, -35}, kRed * alpha}, {{-58, -38}, kBlack}});
    covered.object().rotation = 17;
    EXPECT_NEAR(RedArea(Screen::Capture()), 1200 * alpha, 40) << alpha;
  }
}

TEST_F(DrawingTest, UprightNeighboursMeetWithoutASeam) {
  // Each shared edge falls between pixels, as at 5.5, and both boxes must round it alike:
  // otherwise a gap or a soft column appears. Five widths of 10.4 make exactly 52.
  for (int i = 0; i < 5; ++i) Box(Root(), {0.3f + i * 10.4f, 0.3f}, {10.4f, 20}, kRed);

  const Screenshot shot = Screen::Capture();
  EXPECT_EQ(SoftPixels(shot), 0);
  EXPECT_EQ(RedArea(shot), 52 * 20);
}

TEST_F(DrawingTest, AGradientRunsFromTopToBottom) {
  Root().Child("Sky").Sized(100, 200).Add<Gradient>(kRed, kBlue, 20);

  ExpectPixels({{{0, 99}, kRed}, {{0, 0}, {0.5f, 0, 0.5f}}, {{0, -99}, kBlue}});
}

TEST_F(DrawingTest, NothingSpillsIntoTheSideBands) {
  Camera::SetScreenSize({800, 480});
  // The band colour is taken before the box exists, so it can be compared afterwards. The picture
  // is 360 wide and ends at 180 on either side.
  const Color band = Screen::Capture().At({-200, 0});
  Box(Root(), {}, {2000, 2000}, kRed);

  ExpectPixels({{{-179, 0}, kRed}, {{-182, 0}, band}, {{390, 0}, band}});
}

}  // namespace
}  // namespace merivalo
