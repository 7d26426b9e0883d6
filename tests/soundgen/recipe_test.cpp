/*
 * Feeds recipe text to ParseRecipes and checks the timed notes or the error that comes out. Times
 * are written in beats and come out in seconds, which is why the expected numbers differ from
 * those in the text.
 */
#include "soundgen/recipe.h"

#include <gmock/gmock.h>

namespace merivalo::soundgen {
namespace {

TEST(RecipeTest, StepsChordsHoldsAndRepeatsBecomeTimedNotes) {
  // At 120 beats a minute a beat lasts 0.5 s, so loop=16 becomes 8. A4 starts on beat 1, and "-"
  // holds it for a second step: 0.5 s, 1 s long. After the rest the chord falls on beat 4, at 2 s,
  // its second note 0.2 beats later.
  const auto recipes = ParseRecipes(R"(
    sound tune tempo=120 loop=16  # two beats a second
      1,9 keys A4 - . | A#3+Bb5 step=1 strum=0.2
    sound taps
      0 knock repeat=3 fade=0.5
  )");
  ASSERT_EQ(recipes.size(), 2u);
  EXPECT_EQ(recipes[0].loop, 8);

  const struct {
    double start, hertz, length;
  } expected[] = {{0.5, 440, 1}, {2, 233.08, 0.5}, {2.1, 932.33, 0.5}, {4.5, 440, 1}};
  ASSERT_EQ(recipes[0].notes.size(), 6u);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Note& note = recipes[0].notes[i];
    EXPECT_DOUBLE_EQ(note.start, expected[i].start) << i;
    EXPECT_NEAR(note.hertz, expected[i].hertz, 0.01) << i;
    EXPECT_EQ(note.length, expected[i].length) << i;
  }

  const Note& last_tap = recipes[1].notes.at(2);
  EXPECT_DOUBLE_EQ(last_tap.start, 0.2);
  // Each repeat fades by half again: 1, 0.5, 0.25.
  EXPECT_EQ(last_tap.gain, 0.25);
  EXPECT_FALSE(last_tap.length);
}

TEST(RecipeTest, AMistakeIsReportedWithItsLine) {
  const struct {
    const char* text;
    int line;
    const char* reason;
  } cases[] = {
      {"0 bell", 1, "'sound NAME' first"},
      {"sound ../up\n0 bell", 1, "one name"},
      {"sound a\n\nsound b\n0 bell", 1, "no notes"},
      {"sound a\n0 bell\nsound a", 3, "already"},
      {"sound a\n0 kazoo", 2, "marimba"},
      {"sound a\nbell C4", 2, "no instrument"},
      {"sound a\n-1 bell", 2, "the time"},
      {"sound a\n0 bell H4", 2, "no note"},
      {"sound a\n0 bell C4+", 2, "no note"},
      {"sound a\n0 bell gain=nan", 2, "gain must be"},
      {"sound a\n0 bell reverb=1", 2, "no option"},
      {"sound a loop=2\n0 bell C4 C4 C4 step=1", 2, "loop's end"},
  };
  for (const auto& [text, line, reason] : cases) {
    try {
      ParseRecipes(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const RecipeError& error) {
      EXPECT_EQ(error.line, line) << text;
      EXPECT_THAT(error.what(), ::testing::HasSubstr(reason));
    }
  }
}

}  // namespace
}  // namespace merivalo::soundgen
