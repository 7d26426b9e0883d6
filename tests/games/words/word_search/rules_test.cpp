/*
 * Checks the word search without a screen, from single lines up to whole generated puzzles. The
 * first tests settle which lines spell a word and which directions a size allows; the filling
 * tests then place words, held as lists of letter numbers, into a grid. The generator tests draw
 * words from a dictionary, build a panel and look each word up again with the same rule that the
 * first tests check. Random input comes from fixed seeds, so a failure can be repeated.
 */
#include "games/words/word_search/rules.h"

#include <gmock/gmock.h>

#include <set>

#include "games/words/common/dictionary_loaders.h"
#include "games/words/word_search/generator.h"
#include "support/engine_test.h"

namespace merivalo::word_search {
namespace {

using enum Directions;

// Within a test, `Run` is the test's own.
using Selection = Run;

TEST(WordSearchRules, ALineSpellsAWordThatReadsInAnAllowedDirection) {
  const Puzzle puzzle{4,
                      U"STOP"
                      U"KAXT"
                      U"XXIE"
                      U"TACL",
                      {{{U"STOP"}}, {{U"POTS"}}, {{U"SAIL"}}, {{U"CAT"}}}};
  // The top row reads STOP from the left and POTS from the right. At VeryEasy a drag from either
  // end gives STOP, word 0, and nothing once that is found, because reading leftwards is not
  // allowed. At Hard the same line then gives POTS, word 1. SAIL runs down the diagonal, and CAT
  // runs leftwards along the bottom, which Easy refuses and Medium accepts.
  const struct {
    Selection line;
    WS_GameDifficulty size;
    bool stop_found;
    std::optional<int> word;
  } cases[] = {
      {{{0, 0}, {0, 3}}, VeryEasy, false, 0}, {{{0, 3}, {0, 0}}, VeryEasy, false, 0},
      {{{0, 0}, {0, 2}}, Hard, false, {}},    {{{0, 0}, {0, 3}}, VeryEasy, true, {}},
      {{{0, 0}, {0, 3}}, Hard, true, 1},      {{{3, 3}, {0, 0}}, Easy, false, 2},
      {{{3, 2}, {3, 0}}, Easy, false, {}},    {{{3, 0}, {3, 2}}, Medium, false, 3},
  };
  for (const auto& [line, size, stop_found, word] : cases) {
    EXPECT_EQ(puzzle.WordUnder(line, WordDirections::For(size), {stop_found, false, false, false}),
              word)
        << "size " << size << ", to " << line.end.row_ << "," << line.end.col_;
  }
}

TEST(WordSearchRules, ASelectionKeepsToTheAxesOfItsSize) {
  const auto allowed = [](WS_GameDifficulty size, WS_Square end) {
    return WordDirections::For(size).IsCorrectLine({{2, 2}, end});
  };
  // Seen from {2, 2}, VeryEasy takes a vertical line but no diagonal, and Easy takes the diagonal
  // too. Even Hard refuses a single square, and {3, 4}, which is one down and two across and so on
  // no straight line.
  EXPECT_TRUE(allowed(VeryEasy, {0, 2}));
  EXPECT_FALSE(allowed(VeryEasy, {4, 4}));
  EXPECT_TRUE(allowed(Easy, {4, 0}));
  EXPECT_FALSE(allowed(Hard, {2, 2}));
  EXPECT_FALSE(allowed(Hard, {3, 4}));
}

TEST(WordSearchRules, AStepMayLeaveTheGridByOneSquare) {
  // Row -1 and column 7 are each one outside a grid of 7, which is still returned. From column 7
  // another step would reach 8, and that throws.
  EXPECT_EQ(ShiftPoint({0, 6}, RIGHT_UP, 7), (WS_Square{-1, 7}));
  EXPECT_THROW(ShiftPoint({0, 7}, RIGHT, 7), std::out_of_range);
}

TEST(WordSearchFilling, ABetterPlaceReplacesOnlyTheLastOneKept) {
  Possibilities places;
  int column = 0;
  // The column tells the offers apart. Column 0 stays in the list although it has no crossings and
  // better places follow, while columns 1, 3 and 4 are gone at the end.
  for (const int crossings : {0, 0, 1, 0, 1, 2}) places.Offer({0, column++, RIGHT, crossings});
  std::vector<int> kept;
  for (const WordPossibility& place : places.Kept()) kept.push_back(place.col);
  EXPECT_THAT(kept, testing::ElementsAre(0, 2, 5));
}

TEST(WordSearchFilling, AWordThatRunsFarOffTheGridCannotBeInsertedAndSaysWhy) {
  const LogCapture log;
  const Filling filling(VeryEasy, 1);
  // Two letters from column 6 reach column 7, one past the edge. Four letters from column 5 would
  // reach column 8, which is too far to step and so is logged. Two letters from column 5 end on
  // column 6 and just fit.
  EXPECT_FALSE(filling.CanInsert(Spelling(2, 0), {0, 6}, RIGHT));
  EXPECT_EQ(log.Count("Cannot insert"), 0) << "one square off is a plain no";
  EXPECT_FALSE(filling.CanInsert(Spelling(4, 0), {0, 5}, RIGHT));
  EXPECT_EQ(log.Count("Cannot insert one of the words: OUT OF BOUNDS"), 1);
  EXPECT_TRUE(filling.CanInsert(Spelling(2, 0), {0, 5}, RIGHT));
}

TEST(WordSearchFilling, OffersThePlacesThatASquareBySquareSearchFinds) {
  constexpr int kFree = -1;
  Rng rng(5);
  for (int round = 0; round < 40; ++round) {
    const WS_GameDifficulty size = rng.Pick(std::array{VeryEasy, Easy, Medium, Hard});
    Filling filling(size, 3);
    // A plain copy of the filling, kept in step with it by the writes at the end of each turn.
    // Free squares hold -1, which no letter number equals.
    std::vector<int> grid(size * size, kFree);
    for (int words = 0; words < 16; ++words) {
      Spelling word(rng.Range(3, size + 1));
      // With just three different letters, words meet on equal and on clashing squares often.
      for (int& letter : word) letter = rng.Range(0, 3);
      const Directions d{rng.Range(0, 8)};

      Possibilities expected, offered;
      for (int start = 0; start < size * size; ++start) {
        WS_Square at{start / size, start % size};
        int crossings = 0;
        const bool fits = std::ranges::all_of(word, [&](int letter) {
          // Must come before the read and the step: `at` may already be one square outside, where
          // the index would be wrong and a further step could throw.
          if (std::min(at.row_, at.col_) < 0 || std::max(at.row_, at.col_) >= size) return false;
          // Reads the present square and moves `at` on to the next, since exchange returns the old
          // value.
          const int there = grid[std::exchange(at, ShiftPoint(at, d, size)).GetIndex(size)];
          crossings += there == letter;
          return there == letter || there == kFree;
        });
        if (fits) expected.Offer({start / size, start % size, d, crossings});
        // CanInsert refuses a word that would share a letter, while OfferPlaces still offers such
        // a place with its crossings.
        ASSERT_EQ(filling.CanInsert(word, {start / size, start % size}, d), fits && crossings == 0);
      }
      filling.OfferPlaces(word, d, offered);
      // The order must agree as well: the expected places were offered by rising square number.
      ASSERT_TRUE(std::ranges::equal(offered.Kept(), expected.Kept()));
      if (offered.Kept().empty()) continue;

      const WordPossibility place = rng.Pick(offered.Kept());
      filling.Write(word, place);
      for (int i = 0; i < std::ssize(word); ++i) {
        // A step is turned into a distance in the flat grid: on 7 squares, up and right is -7 + 1
        // = -6.
        grid[place.row * size + place.col + i * StepOf(d).GetIndex(size)] = word[i];
      }
    }
  }
}

TEST(WordSearchGenerator, EveryWordCanBeFoundInEveryLanguageAndSize) {
  Rng rng(2);
  const words::WS_DictionaryLoader loader;
  for (const auto& [size, direction_count] :
       {std::pair{VeryEasy, 2}, {Easy, 4}, {Medium, 8}, {Hard, 8}}) {
    // Gathered over all the dictionaries, as a single puzzle need not use each direction its size
    // allows.
    std::set<Directions> used;
    for (const Dictionary& dictionary : loader.dictionaries_) {
      const Puzzle puzzle =
          WS_WordSearchGenerator(ChooseWords(dictionary, size, rng), size, dictionary, rng)
              .GeneratePanel();
      ASSERT_GE(puzzle.wordList_.size(), 7);
      ASSERT_LE(puzzle.wordList_.size(), maximumWords);

      std::vector<bool> found(puzzle.wordList_.size());
      std::vector<int> uses(size * size);
      for (int index = 0; const wordAndPosition& placed : puzzle.wordList_) {
        EXPECT_LT(placed.word_.word_.size(), size);
        EXPECT_EQ(placed.word_.subject_, puzzle.wordList_.front().word_.subject_);
        // Words are ticked off as the loop goes, so each line must give its own word while the
        // earlier ones count as found.
        ASSERT_EQ(puzzle.WordUnder(placed.Extent(size), WordDirections::For(size), found), index);
        found[index++] = true;
        used.insert(placed.direction_);
        for (const WS_Square square : placed.Extent(size).Squares()) ++uses[square.GetIndex(size)];
      }
      EXPECT_GE(std::ranges::count_if(uses, [](int words) { return words > 1; }), 3);
      for (int square = 0; square < size * size; ++square) {
        EXPECT_TRUE(uses[square] > 0 || dictionary.IsLetterInAlphabet(puzzle.panel_[square]));
      }
    }
    EXPECT_EQ(used.size(), direction_count);
  }
}

TEST(WordSearchGenerator, AThinSubjectIsPassedOverAndAThinDictionaryReported) {
  const LogCapture log;
  Rng rng(1);
  std::string file = "EN\nAB\n#Thin\nAPPLE\nLEMON\n#Long\n";
  // Adds ten words of seven letters, LETTERA to LETTERJ. They fit at Easy, so its draws must take
  // them and pass over the two words of Thin. At VeryEasy a word must be shorter than 7, which
  // leaves only those two and a line in the log.
  for (char last = 'A'; last < 'K'; ++last) file += std::string("LETTER") + last + '\n';
  const Dictionary dictionary = *Dictionary::Parse(file, 5, 12);

  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(ChooseWords(dictionary, Easy, rng).size(), 10);
  EXPECT_EQ(log.Count("has no subject"), 0);
  EXPECT_EQ(ChooseWords(dictionary, VeryEasy, rng).size(), 2);
  EXPECT_EQ(log.Count("has no subject"), 1);
}

}  // namespace
}  // namespace merivalo::word_search
