/*
 * Checks how text is laid out, fitted, hit and drawn, and how its glyphs come and go in the atlas.
 * The layout tests call LayOutText directly, through WidthOf and Lines, and need no frame. The
 * others change the fixture's one label and then ask it for sizes and links, or compare what the
 * screen shows.
 */
#include "engine/render/label.h"

#include "engine/core/camera.h"
#include "engine/core/unicode.h"
#include "engine/render/drawing_test.h"
#include "engine/render/renderer.h"

namespace merivalo {
namespace {

class LabelTest : public DrawingTest {
 protected:
  // With a default style and no room given, the text stays on one line at size 16, which other
  // tests scale from.
  static float WidthOf(std::string_view text) { return LayOutText(text, {}, {}).bounds.Width(); }

  // The glyphs without their spaces, with a bar for each step down.
  static std::string Lines(std::string_view text, float width) {
    // A least size of 16 keeps the text from shrinking instead of breaking. A width of 0 sets no
    // limit, while a width of 1 breaks after each glyph.
    const TextLayout layout = LayOutText(text, {.wrap = true, .min_size = 16}, {width, 0});
    std::string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
      // World y points up, so a new line lowers the pen and the drop is positive. An empty line
      // doubles the drop, which gives two bars: "a<br><br>b" becomes "a||b".
      const float drop = i > 0 ? layout.glyphs[i - 1].pen.y - layout.glyphs[i].pen.y : 0;
      lines.append(RoundToEven(drop / (16 * TextLayout::kLineHeight)), '|');
      lines += layout.glyphs[i].emoji ? "@" : Unicode::Encode(layout.glyphs[i].code);
    }
    return lines;
  }

  Label& label = Root().Child("Label").Add<Label>("", TextStyle{.color = kRed});
};

TEST_F(LabelTest, BreaksLinesWhereAReaderExpects) {
  // Exactly the width of the two words, so they still fit on a line; one less parts them. The
  // no-break space holds the question mark to its word, and a word too wide for any line is broken
  // between letters.
  const float width = WidthOf("one two");
  EXPECT_EQ(Lines("one two three", width), "onetwo|three");
  EXPECT_EQ(Lines("one two   one", width - 1), "one|two|one");
  EXPECT_EQ(Lines("one-two-one", width), "one-|two-|one");
  EXPECT_EQ(Lines("one two\u00A0?", width), "one|two\u00A0?");
  EXPECT_EQ(Lines("a<br><br>b\nc", 0), "a||b|c");
  EXPECT_EQ(Lines("mmmmm", WidthOf("mm")), "mm|mm|m");
  EXPECT_EQ(Lines("ab", 1), "a|b");
}

TEST_F(LabelTest, ShowsWhatIsNoTagAsWritten) {
  // A closing tag with nothing to close is swallowed, while a colour that is not hexadecimal and a
  // lone bracket are shown.
  EXPECT_EQ(Lines("<color=#FF0000>a</color><color=yellow>b</color></color>", 0), "ab");
  EXPECT_EQ(Lines("1<2<br>3>2<color=#GG0000><", 0), "1<2|3>2<color=#GG0000><");
}

TEST_F(LabelTest, FallsBackOnEmojiAndReportsWhatNoFontHas) {
  // Eight code points between the letters make four glyphs: two flags of two letters each, a thumb
  // with its skin tone, and a heart with its variation selector.
  EXPECT_EQ(Lines("a🇪🇸🇫🇷👍🏽❤️b", 0), "a@@@@b");
  label.SetText("Größe, победа, ¿qué? 🍎");
  EXPECT_FALSE(label.HasMissingGlyphs());
  label.SetText("漢");
  EXPECT_TRUE(label.HasMissingGlyphs());
}

TEST_F(LabelTest, Kerns) { EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 0.5f); }

TEST_F(LabelTest, ShrinksToFitAndSaysWhenItCannot) {
  label.SetText("Einstellungen");
  const Vec2 preferred = label.PreferredSize();
  label.object().size = preferred;
  EXPECT_EQ(label.ShownSize(), 16);

  // A word shrinks before it is broken.
  label.style.wrap = true;
  // 16 * 0.8 is 12.8, and the size found is the half step below it, 12.5.
  label.object().size = {preferred.x * 0.8f, 100};
  EXPECT_EQ(label.ShownSize(), 12.5f);
  EXPECT_FALSE(label.Overflows());

  label.object().size = {0, preferred.y * 0.75f};
  EXPECT_EQ(label.ShownSize(), 12);

  // Half the width would need size 8, but the label stops at 11 and reports that it overflows.
  label.object().size = {preferred.x * 0.5f, 100};
  EXPECT_EQ(label.ShownSize(), 11);
  EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, FindsALinkOnEachOfItsLines) {
  label.SetText("See <link=terms>the<br>terms</link> or <link=\"help\">help</link>");
  label.style.align = Align::Left;
  label.style.valign = VAlign::Top;
  label.object().At(50, 50).Sized(200, 100);
  // The label spans x -50 to 150 and y 0 to 100, so both points start at its left edge, one in
  // each line. Adding the width of a prefix leads to the end of that prefix.
  const Vec2 first_line{-50, 90}, second_line{-50, 71};

  EXPECT_EQ(label.LinkAt(first_line + Vec2{5, 0}), "");
  EXPECT_EQ(label.LinkAt(first_line + Vec2{WidthOf("See th"), 0}), "terms");
  EXPECT_EQ(label.LinkAt(second_line + Vec2{5, 0}), "terms");
  EXPECT_EQ(label.LinkAt(second_line + Vec2{WidthOf("terms o"), 0}), "");
  EXPECT_EQ(label.LinkAt(second_line + Vec2{WidthOf("terms or he"), 0}), "help");
}

TEST_F(LabelTest, DrawsSpansAndAnEvenOutlineAtAnyPixelSize) {
  label.SetText("<color=#00FF00>I</color>   I");
  label.style = {.size = 100, .color = kRed, .outline = 4, .outline_color = kBlue};
  // The middle of the last letter: the right edge less half a letter, whose width at size 16 is
  // scaled to 100. As the text is centred, the first letter is at -stem.
  const float stem = label.TextRect().max.x - WidthOf("I") * 100 / 16 / 2;

  for (const Vec2 screen : {Vec2{360, 480}, Vec2{1200, 1600}}) {
    Camera::SetScreenSize(screen);
    ExpectPixels({{{-stem, 0}, kGreen},
                  {{stem, 34}, kRed},
                  {{stem, -34}, kRed},
                  {{stem, 38}, kBlue},
                  {{stem, -38}, kBlue},
                  {{stem - 9, 0}, kBlue},
                  {{stem + 9, 0}, kBlue},
                  {{stem, 42}, kBlack},
                  {{stem, -42}, kBlack}});
  }
}

TEST_F(LabelTest, LooksTheSameAfterManySizesHaveFilledTheAtlas) {
  label.SetText("Wörter");
  const Screenshot before = Screen::Capture();
  // Without this, two empty screens would pass as equal.
  ASSERT_GT(RedArea(before), 50);

  for (label.style.size = 200; label.style.size < 260; ++label.style.size) Screen::BuildFrame();
  label.style.size = 16;
  EXPECT_TRUE(Screen::Capture().rgba == before.rgba);
}

TEST_F(LabelTest, SizesThatAreNoLongerShownLeaveTheAtlas) {
  const Atlas& atlas = Engine::Get<Renderer>().atlas;
  label.SetText("Wörter");
  for (label.style.size = 200; label.style.size < 260; ++label.style.size) Screen::BuildFrame();
  ASSERT_GT(atlas.Pages(), 3u);

  label.style.size = 16;
  const Screenshot before = Screen::Capture();
  // One frame a second for 40 seconds, so that the large sizes age while the small text stays in
  // use.
  for (int second = 0; second < 40; ++second) {
    Run(1);
    Screen::BuildFrame();
  }
  EXPECT_LE(atlas.Pages(), 2u);
  EXPECT_TRUE(Screen::Capture().rgba == before.rgba);
}

}  // namespace
}  // namespace merivalo
