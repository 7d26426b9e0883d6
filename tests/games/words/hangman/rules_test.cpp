/*
 * Checks the hangman rules without a running game. HiddenWord matches keys to letters, Round adds
 * lives, mistakes and an end that is final, and DrawWord picks the next word from a parsed
 * Dictionary. The last test runs the shipped dictionaries through Unfit, which returns an empty
 * text for a usable one.
 */
#include "games/words/hangman/rules.h"

#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "games/words/common/dictionary_loaders.h"

namespace merivalo::hangman {
namespace {

using State = Round::State;
using Press = Round::Press;

// Ñ has a key of its own, but the accented vowels have none, so they depend on their plain keys.
// No words are needed, since the tests bring their own.
const Dictionary kSpanish{.letterList_ = U"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"};

// Turns the slots back into reading order, with an underscore for each letter still hidden.
std::u32string Shown(const HiddenWord& word) {
  std::u32string shown;
  for (const Slot& slot : word.Slots())
    shown.insert(shown.begin(), slot.resolved_ ? slot.letter : U'_');
  return shown;
}

TEST(HiddenWord, RunsFromTheEndAndShowsWhatIsNoLetter) {
  HiddenWord word(U"¿SÍ, AÑO?");
  EXPECT_EQ(word.Slots().front().letter, U'?');
  EXPECT_EQ(Shown(word), U"¿__, ___?");
  EXPECT_TRUE(word.CheckLetter(U'S', kSpanish));
  // The accented I answers to its plain key, but Ñ is a letter of its own.
  EXPECT_TRUE(word.CheckLetter(U'I', kSpanish));
  EXPECT_FALSE(word.CheckLetter(U'N', kSpanish));
  EXPECT_EQ(Shown(word), U"¿SÍ, ___?");
  word.CheckLetter(U'A', kSpanish);
  word.CheckLetter(U'O', kSpanish);
  // Only Ñ is open now, so the next key has to finish the word.
  EXPECT_FALSE(word.WordResolved());
  EXPECT_TRUE(word.CheckLetter(U'Ñ', kSpanish));
  EXPECT_TRUE(word.WordResolved());
}

TEST(Round, EndsOnceAndThenIgnoresEveryKey) {
  Round won(U"ÁRBOL", 3);
  // The string_view leaves out the literal's closing null, which a loop over the literal itself
  // would press as a key.
  for (const char32_t key : std::u32string_view(U"ARBO"))
    EXPECT_EQ(won.PressLetter(key, kSpanish), Press::Right);
  EXPECT_EQ(won.PressLetter(U'A', kSpanish), Press::Ignored);
  EXPECT_EQ(won.PressLetter(U'L', kSpanish), Press::Right);
  EXPECT_EQ(won.GetState(), State::Solved);
  // The second A was ignored and not counted as wrong, so the word is still flawless.
  EXPECT_TRUE(won.Flawless());
  EXPECT_EQ(won.PressLetter(U'Z', kSpanish), Press::Ignored);
  EXPECT_FALSE(won.ClueKey(kSpanish));

  Round lost(U"ÁRBOL", 2);
  EXPECT_EQ(lost.PressLetter(U'Z', kSpanish), Press::Wrong);
  // A repeated wrong key costs nothing. Of the two lives, Z takes one and X the other, which makes
  // 2 mistakes from three presses.
  EXPECT_EQ(lost.PressLetter(U'Z', kSpanish), Press::Ignored);
  EXPECT_EQ(lost.PressLetter(U'X', kSpanish), Press::Wrong);
  EXPECT_EQ(lost.GetState(), State::Lost);
  EXPECT_EQ(lost.Mistakes(), 2);
  // A right key after the loss neither wins the word nor costs a life.
  EXPECT_EQ(lost.PressLetter(U'A', kSpanish), Press::Ignored);
  EXPECT_EQ(lost.GetState(), State::Lost);
  EXPECT_EQ(lost.Lives(), 0);
}

TEST(Round, AClueNamesTheKeyOfTheLastHiddenLetter) {
  Round round(U"NIÑA É", 8);
  EXPECT_EQ(round.ClueKey(kSpanish), U'E');
  round.PressLetter(U'E', kSpanish);
  round.PressLetter(U'A', kSpanish);
  EXPECT_EQ(round.ClueKey(kSpanish), U'Ñ');
}

TEST(Keyboard, SevenKeysARow) {
  std::vector<size_t> sizes;
  for (const std::u32string& row : KeyboardRows(kSpanish.letterList_, 7))
    sizes.push_back(row.size());
  // The 27 letters fill three rows of 7, which makes 21, and the last row takes the other 6.
  EXPECT_THAT(sizes, testing::ElementsAre(7, 7, 7, 6));
}

TEST(DrawWord, TakesAnotherSubjectWhenThereIsOneAndNeverHangs) {
  Rng rng(3);
  // The text holds the language, the letters of the keyboard, and then each subject after a # with
  // its words below. The 5 and 12 are the limits of a word's length.
  const Dictionary two = *Dictionary::Parse("EN\nABC\n#A\nAPPLE\nAPRON\n#B\nBREAD", 5, 12);
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(DrawWord(two, "A", rng)->subject_, "B");
    EXPECT_EQ(DrawWord(two, "B", rng)->subject_, "A");
  }
  const Dictionary one = *Dictionary::Parse("EN\nAELP\n#A\nAPPLE", 5, 12);
  // The only subject is also the one to avoid, so it is drawn again instead of being refused for
  // ever.
  EXPECT_EQ(DrawWord(one, "A", rng)->subject_, "A");
  EXPECT_FALSE(DrawWord(*Dictionary::Parse("EN\nABC", 5, 12), "", rng));
  EXPECT_THAT(Unfit(one), testing::HasSubstr("two subjects"));
  // The keyboard ABC has no P, L or E, so APPLE could never be solved with it.
  EXPECT_THAT(Unfit(two), testing::HasSubstr("APPLE"));
}

// Streaks are stored under these texts, so a month written as 03 would look up another entry.
TEST(StreakKeys, CarryTheDateUnpadded) {
  EXPECT_EQ(WinStreakKey(2026, 3, 5), "hangman_ganas_seguidas_2026_3_5");
  EXPECT_EQ(FlawlessStreakKey(2026, 12, 31), "hangman_sinfallos_seguidas_2026_12_31");
}

TEST(ShippedWords, EveryOneCanBeWonWithItsKeyboard) {
  for (const char* folder : {"HangmanDictionaries", "HangmanTutorials"}) {
    for (const std::string& path : Resources::List(folder)) {
      const auto dictionary =
          Dictionary::Parse(*Resources::Read(path), words::minWordLength, words::maxWordLength);
      // The parsed value is dereferenced next, so a file that fails to parse ends the test here,
      // while an unfit one is reported and the loop goes on.
      ASSERT_TRUE(dictionary) << path;
      EXPECT_EQ(Unfit(*dictionary), "") << path;
    }
  }
}

}  // namespace
}  // namespace merivalo::hangman
