/*
 * Checks what an image puts on the screen and how the rasters behind it are decoded, shared, kept
 * and dropped. The drawing tests change the one image of the fixture and read pixels of a
 * screenshot. The decoding tests hand bytes to Sprite::FromBytes and look at the returned sprite
 * and the log. The cache tests either build whole frames or take the renderer's part themselves,
 * calling BeginFrame, then Source and Find for a sprite, then Finish on the renderer's own cache.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <thread>

#include "engine/render/drawing_test.h"
#include "engine/render/renderer.h"
#include "engine/resources/data_folder.h"

namespace merivalo {
namespace {

// The body is drawn in units of a 20 by 20 view box, so on the fixture's 100 dp image one unit
// covers 5 pixels. Pictures are told apart by name, so a test that needs several gives each its
// own.
Sprite Svg(std::string_view name, std::string_view body) {
  return Sprite::FromSvg(name, fmt::format(R"(<svg viewBox="0 0 20 20">{}</svg>)", body));
}

// Red and green above, blue and white below.
Sprite Quarters() {
  return Svg("test/quarters", R"(
      <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#0f0"/>
      <rect y="10" width="10" height="10" fill="#00f"/>
      <rect x="10" y="10" width="10" height="10" fill="#fff"/>)");
}

class ImageTest : public DrawingTest {
 protected:
  // Initialised once DrawingTest has been constructed. The quarters are 50 by 50 here, with their
  // middles 25 from the centre along each axis.
  Image& image = Root().Child("Image").Sized(100, 100).Add<Image>(Quarters());
};

// World y points up, so {-25, 25} is in the upper left quarter. A rotation of 90 turns
// counterclockwise: green goes from upper right to upper left. A tint multiplies, so green times
// red is black while white turns red. A fill of 0.4 from the left reaches from x -50 to -10, which
// takes in the probe at -25 but not the one at 25. The clock starts at the top and runs clockwise:
// 0.2 is 72 degrees and passes the upper right probe at 45, and 0.75 is 270 degrees and stops
// short of the upper left one at 315.
TEST_F(ImageTest, FlipsTurnsTintsAndFills) {
  const struct {
    SpriteOptions options;
    // In reading order.
    Color corners[4];
  } cases[] = {
      {{}, {kRed, kGreen, kBlue, kWhite}},
      {{.flip_x = true}, {kGreen, kRed, kWhite, kBlue}},
      {{.flip_y = true}, {kBlue, kWhite, kRed, kGreen}},
      {{.rotation = 90}, {kGreen, kWhite, kRed, kBlue}},
      {{.tint = kRed}, {kRed, kBlack, kBlack, kRed}},
      {{.grey = true}, {kWhite * 0.3f, kWhite * 0.59f, kWhite * 0.11f, kWhite}},
      {{.fill = 0.4f, .fill_from = FillFrom::Left}, {kRed, kBlack, kBlue, kBlack}},
      {{.fill = 0.4f, .fill_from = FillFrom::Right}, {kBlack, kGreen, kBlack, kWhite}},
      {{.fill = 0.4f, .fill_from = FillFrom::Top}, {kRed, kGreen, kBlack, kBlack}},
      {{.fill = 0.4f, .fill_from = FillFrom::Bottom}, {kBlack, kBlack, kBlue, kWhite}},
      {{.fill = 0.2f, .fill_from = FillFrom::Clock}, {kBlack, kGreen, kBlack, kBlack}},
      {{.fill = 0.75f, .fill_from = FillFrom::Clock}, {kBlack, kGreen, kBlue, kWhite}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    image.options = row.options;
    ExpectPixels({{{-25, 25}, row.corners[0]},
                  {{25, 25}, row.corners[1]},
                  {{-25, -25}, row.corners[2]},
                  {{25, -25}, row.corners[3]}});
  }
}

TEST_F(ImageTest, KeepsItsAspectUnlessStretchedOrSliced) {
  image.sprite = Svg("test/framed", R"(<rect width="20" height="20" fill="#f00"/>
      <rect x="4" y="4" width="12" height="12" fill="#00f"/>)");
  // The square picture is drawn 100 by 100 in the middle of the wider object, from x -50 to 50.
  // Its blue part ends at 30, so 40 is red and 20 blue, while 70 lies beside the picture.
  image.object().size = {200, 100};
  ExpectPixels({{{70, 0}, kBlack}, {{40, 0}, kRed}, {{20, 0}, kBlue}});

  // Stretched, a unit is 10 pixels wide but still 5 high. The blue part now ends at x 60, so 50 is
  // blue and 70 red; in height it still ends at 30, so 40 is red.
  image.options.keep_aspect = false;
  ExpectPixels({{{70, 0}, kRed}, {{50, 0}, kBlue}, {{0, 40}, kRed}});

  // The insets of 6 take in the red frame of 4 units and 2 units of blue, so only blue is
  // stretched. The frame is then 4 pixels wide: red from x 96 to 100, and from y 46 to 50, which
  // leaves 44 blue.
  image.options.slice = Insets::All(6);
  ExpectPixels({{{98, 0}, kRed}, {{94, 44}, kBlue}, {{0, -48}, kRed}, {{102, 0}, kBlack}});
}

TEST_F(ImageTest, IsSharpAtAnySizeAndPlace) {
  // Off the pixel grid and at 2.4 times its size, an edge left where it falls would mix two
  // colours within a pixel. Neighbouring quarters differ in red, so the inner edges are tested
  // along with the outline.
  image.object().At(0.37f, 0.61f).Scaled(2.4f);

  EXPECT_EQ(SoftPixels(Screen::Capture()), 0);
}

TEST_F(ImageTest, HasNoDarkFringeWhenTurned) {
  image.sprite = Svg("test/dot", R"(<circle cx="10" cy="10" r="10" fill="#f00"/>)");
  // The white box covers the whole screen and goes first among the children, so that it lies
  // beneath the image.
  Box(Root(), {}, {360, 480}, kWhite).SetSiblingIndex(0);
  image.object().rotation = 33;

  // Red and white both have a full red channel, so the sum is exactly 360 * 480 = 172800. Edge
  // pixels mixed with black would lower it.
  EXPECT_EQ(RedArea(Screen::Capture()), 360 * 480);
}

TEST_F(ImageTest, SmallPicturesShareADrawingCallAndNoneTakesInItsNeighbour) {
  // Turned, each touches the other's pixels in the shared texture if any were drawn in.
  image.object().Sized(60, 60).At(-60, 0).rotation = 45;
  // Each picture keeps to its own half: the turned square reaches 42.4 from its middle at -60, to
  // about x -18, and this one starts at 30.
  Root().Child("Dot").Sized(60, 60).At(60, 0).Add<Image>(
      Svg("test/green", R"(<rect width="20" height="20" fill="#0f0"/>)"));
  image.sprite = Svg("test/red", R"(<rect width="20" height="20" fill="#f00"/>)");
  const Screenshot shot = Screen::Capture();

  Screen::BuildFrame();
  int textured = 0;
  // Batches without a texture do not count. Two pictures in one textured batch must lie in the
  // same texture.
  for (const DrawList::Batch& batch : Engine::Get<Renderer>().list.Batches())
    textured += batch.texture != nullptr;
  EXPECT_EQ(textured, 1);
  // No green on the red side of the screen, and no red on the green side.
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Rgba* pixel = reinterpret_cast<const Rgba*>(&shot.rgba[4 * (y * shot.width + x)]);
      ASSERT_EQ(x < shot.width / 2 ? pixel->g : pixel->r, 0) << x << ' ' << y;
    }
  }
}

TEST_F(ImageTest, AMissingPictureIsLoggedOnce) {
  image.sprite = "test/nothing";
  ExpectPixels({{{0, 0}, kBlack}});
  // A second frame asks for the same name again, yet the log must still hold a single line.
  Screen::BuildFrame();

  EXPECT_FALSE(image.sprite.Exists());
  EXPECT_EQ(log.Count("test/nothing"), 1);
}

TEST_F(ImageTest, ANameCanBeGivenToAPngAndThenToAnother) {
  // Gives the bytes of a real PNG of one pixel, by way of a file that each call overwrites.
  const auto png_of = [this](Color color) {
    const auto [r, g, b, a] = Rgba::From(color);
    EXPECT_TRUE((Screenshot{1, 1, {r, g, b, a}}).SavePng(data.Path() + "/a.png"));
    return *DataFolder::Current().Read("a.png");
  };
  image.sprite = Sprite::FromBytes("test/download", png_of(kRed));
  ExpectPixels({{{0, 0}, kRed}});

  // The image is not assigned again: it must follow the name to the newest picture.
  Sprite::FromBytes("test/download", png_of(kGreen));
  // Cut after 40 bytes, the file keeps its signature and header, which take 33, but not its
  // pixels. Bytes that fail to decode must leave the green picture in place.
  EXPECT_FALSE(Sprite::FromBytes("test/download", png_of(kBlue).substr(0, 40)));
  EXPECT_FALSE(Sprite::FromBytes("test/download", "<html>Not found</html>"));
  EXPECT_FALSE(Sprite::FromBytes("test/download", ""));
  ExpectPixels({{{0, 0}, kGreen}});
}

TEST_F(ImageTest, APictureWithTooLongASideIsRefused) {
  const std::string path = data.Path() + "/picture";
  for (const bool png : {true, false}) {
    // Each side is tried one past the limit, in both formats. The two sizes with 4097 are refused
    // as PNG and as JPEG, which makes the 4 log lines counted at the end.
    for (const PixelSize size : {PixelSize{4096, 2}, PixelSize{4097, 2}, PixelSize{2, 4097}}) {
      const Bitmap bitmap(size);
      // The surface is made from the address of the bitmap's pixels, so the bitmap is declared
      // first and outlives it.
      const auto surface = ViewAsSurface(&bitmap.At(0, 0), size);
      ASSERT_EQ(png ? IMG_SavePNG(surface.get(), path.c_str())
                    : IMG_SaveJPG(surface.get(), path.c_str(), 80),
                0);
      const Sprite sprite = Sprite::FromBytes("test/large", *DataFolder::Current().Read("picture"));
      EXPECT_EQ(bool(sprite), size.width == 4096) << png << ' ' << size.width;
    }
  }
  EXPECT_EQ(log.Count("too large to decode"), 4);
}

// Only the header is needed to tell: a file of 124 KB whose 16-bit pixels took 128 MB was decoded.
TEST_F(ImageTest, APictureWhosePixelsWouldTakeTooMuchMemoryIsRefusedUnread) {
  const auto png = [](std::uint32_t side, char depth, char type) {
    // The length 16 is given because there are null bytes in the text, at which it would otherwise
    // end. The side follows twice, highest byte first: 4000 becomes 0, 0, 15, 160.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int twice = 0; twice < 2; ++twice) {
      for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift);
    }
    return bytes + depth + type + std::string(7, '\0');
  };
  const auto jpeg = [](std::uint16_t side, char precision, char components) {
    const char high = static_cast<char>(side >> 8), low = static_cast<char>(side);
    return std::string("\xff\xd8\xff\xc0\0\x11", 6) + precision + high + low + high + low +
           components + std::string(9, '\0') + "\xff\xd9";
  };
  // A side of 4000 is within the limit of 4096, so memory alone decides. 4000 * 4000 is 16 million
  // pixels: 128 MB at 8 bytes each, 64 MB at 4.
  const struct {
    std::string bytes;
    bool refused;
  } cases[] = {
      {png(4000, 16, 6), true},   // colour and alpha, 128 MB
      {png(4000, 16, 2), true},   // colour, 96 MB
      {png(4000, 8, 6), false},   // 64 MB
      {png(4000, 16, 0), false},  // grey, held as colour: 64 MB
      {jpeg(4000, 12, 3), true}, {jpeg(4000, 8, 3), false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // No case holds a whole picture, so FromBytes fails for each and only the log tells a refusal
    // from a failed decoding. The log runs on from case to case, hence the difference.
    const int before = log.Count("too large to decode");
    EXPECT_FALSE(Sprite::FromBytes("test/deep", cases[i].bytes));
    EXPECT_EQ(log.Count("too large to decode") - before, cases[i].refused ? 1 : 0) << i;
  }
}

TEST_F(ImageTest, AGrowingPictureUsesFewSizesAndSharpensAtRest) {
  SpriteCache& cache = Engine::Get<Renderer>().sprites;
  // Acts as one frame that wants the picture at the given side, and returns the width of the
  // raster the cache offers, which need not be the one asked for.
  const auto show = [&](float side) {
    cache.BeginFrame(false);
    cache.Source(image.sprite);
    const int width = cache.Find(image.sprite, false, {side, side}).size.width;
    cache.Finish();
    return width;
  };
  for (int side = 10; side < 150; ++side) show(side);
  // One raster of each size would take 4.7 MB.
  EXPECT_LT(cache.Bytes(), 500'000u);

  // Once the size holds still the exact raster must come, after no fixed number of frames. The
  // deadline turns an endless wait into a failure.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (show(150) != 150) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
}

// As the face of a card is while its back shows.
TEST_F(ImageTest, APictureThatIsToComeIsMadeReadyAtTheSizeShownAndKept) {
  SpriteCache& cache = Engine::Get<Renderer>().sprites;
  const Sprite face = Svg("test/face", R"(<rect width="20" height="20" fill="#00f"/>)");
  image.next = face;
  const size_t shown = cache.Bytes();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (cache.Bytes() < 2 * shown) {
    Screen::BuildFrame();
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
  }
  // Longer than a picture that is not drawn is kept.
  for (int frame = 0; frame < 2 * 60 * 60; ++frame) Screen::BuildFrame();

  cache.BeginFrame(false);
  cache.Source(face);
  const Raster& raster = cache.Find(face, false, {100, 100});
  EXPECT_TRUE(raster.Ready());
  EXPECT_EQ(raster.size.width, 100);
  cache.Finish();
}

// As in a tour of the games: the frame's pictures stay while each game's come and go.
TEST_F(ImageTest, ASheetThatItsPicturesHaveMostlyLeftGoesAndWhatIsShownMovesUnseen) {
  SpriteCache& cache = Engine::Get<Renderer>().sprites;
  const auto square = [](int i) {
    return Svg(fmt::format("test/square{}", i), R"(<rect width="20" height="20" fill="#f00"/>)");
  };
  // Nine fill a sheet.
  const Sprite kept = square(0);
  std::vector<Sprite> gone, staying;
  for (int i = 1; i < 9; ++i) gone.push_back(square(i));
  for (int i = 9; i < 13; ++i) staying.push_back(square(i));
  const auto show = [&](bool complete, const std::vector<Sprite>& others) {
    cache.BeginFrame(complete);
    for (const Sprite& sprite : others) {
      cache.Source(sprite);
      cache.Find(sprite, false, {300, 300});
    }
    cache.Source(kept);
    const Raster& raster = cache.Find(kept, false, {300, 300});
    // Checked in each frame, so that the kept picture is never missing or at another size, not
    // even while it changes sheets.
    const bool ready = raster.Ready() && raster.size.width == 300;
    cache.Finish();
    return ready;
  };
  // The order decides who shares a sheet: the kept picture and the eight that go fill the first,
  // and the four that stay need a second.
  std::vector<Sprite> first{kept};
  first.insert(first.end(), gone.begin(), gone.end());
  first.insert(first.end(), staying.begin(), staying.end());
  show(true, first);
  ASSERT_EQ(cache.Sheets(), 2u);

  // The others are dropped after half a minute, and then the sheet that they leave goes.
  for (int frame = 0; frame < 31 * 60; ++frame) ASSERT_TRUE(show(false, staying)) << frame;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Five pictures are left, which fit in one sheet, so the kept one can join the other four.
  while (cache.Sheets() > 1) {
    ASSERT_TRUE(show(false, staying));
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST_F(ImageTest, PicturesThatAreNoLongerShownAreDropped) {
  Screen::Capture();
  const SpriteCache& cache = Engine::Get<Renderer>().sprites;
  ASSERT_GT(cache.Bytes(), 0u);

  image.SetEnabled(false);
  for (int frame = 0; frame < 60 * 60; ++frame) Screen::BuildFrame();
  EXPECT_EQ(cache.Bytes(), 0u);

  image.SetEnabled(true);
  // Only the raster was dropped: the sprite can still be drawn, and its raster is made anew.
  ExpectPixels({{{-25, 25}, kRed}});
}

// As while the window waits for events, or a run draws only now and then.
TEST_F(ImageTest, PicturesThatAreNoLongerShownAreDroppedAlsoWhenFewFramesAreDrawn) {
  Screen::Capture();
  const SpriteCache& cache = Engine::Get<Renderer>().sprites;
  ASSERT_GT(cache.Bytes(), 0u);

  image.SetEnabled(false);
  // Two rounds, since the picture was in the last frame before the first wait, and what that frame
  // showed may outlast it. By the second frame it has gone unshown for a whole wait.
  for (int frame = 0; frame < 2; ++frame) {
    Run(31);
    Screen::BuildFrame();
  }
  EXPECT_EQ(cache.Bytes(), 0u);
}

// However long the window waited for an event, what it shows is not made again.
TEST_F(ImageTest, WhatTheLastFrameShowedIsKeptThroughALongWait) {
  Screen::Capture();
  const SpriteCache& cache = Engine::Get<Renderer>().sprites;
  const size_t shown = cache.Bytes();
  ASSERT_GT(shown, 0u);
  // Twice the half minute after which an unshown picture goes, with no frame in between to ask for
  // it.
  Run(60);
  Screen::BuildFrame();
  EXPECT_EQ(cache.Bytes(), shown);
}

}  // namespace
}  // namespace merivalo
