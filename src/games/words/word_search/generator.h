#pragma once

#include <vector>

#include "games/words/word_search/filling.h"
#include "games/words/word_search/rules.h"

namespace merivalo::word_search {

inline constexpr int maximumWords = 9;

// The words that are shorter than the grid's side.
std::vector<Word> RemoveWordsByLength(std::vector<Word> words, WS_GameDifficulty difficulty);

// The short enough words of a random subject, of those that have ten or more. A dictionary without
// such a subject is logged, and gives the words of its best one: possibly none.
std::vector<Word> ChooseWords(const Dictionary& dictionary, WS_GameDifficulty difficulty, Rng& rng);

// Builds a puzzle: of many random fillings it keeps the one whose words cross most, and gives the
// other squares random letters. `dictionary` and `rng` must outlive it.
class WS_WordSearchGenerator {
 public:
  WS_WordSearchGenerator(std::vector<Word> wordList, WS_GameDifficulty difficulty,
                         const Dictionary& dictionary, Rng& rng);

  // Each call gives a new grid from the same candidates.
  Puzzle GeneratePanel();

 private:
  struct Placement {
    // Into `allWordList_`.
    int word;
    WordPossibility place;
  };

  std::vector<Placement> InsertWords();
  std::optional<WordPossibility> TryInsertWord(const Spelling& word, Filling& filling);
  void FillPanel(Puzzle& puzzle);

  std::vector<Word> allWordList_;
  WS_GameDifficulty difficulty_;
  const Dictionary& dictionary_;
  Rng& rng_;
  // The distinct letters of the candidates, and each candidate as positions in them.
  std::u32string letters_;
  std::vector<Spelling> spellings_;
  std::vector<Directions> directions_;
  Possibilities places_;
};

}  // namespace merivalo::word_search
