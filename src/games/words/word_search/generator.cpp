/*
 * Picks the words of one subject and builds a grid from them by trial. The constructor turns the
 * words into numbers, `InsertWords` makes many random fillings with those numbers and keeps the
 * best, and `GeneratePanel` writes the letters of the winning places before it fills the gaps,
 * since only squares that are still empty may get a random letter.
 */
#include "games/words/word_search/generator.h"

#include <numeric>

#include "engine/core/log.h"

namespace merivalo::word_search {
namespace {

// One more than `maximumWords`, so that even the smallest subject leaves a choice.
constexpr size_t kMinCandidates = 10;
constexpr char32_t kNoLetter = 0;

// Each extra square of the side costs 200 attempts: `VeryEasy` gets 1000, a side two longer 600. A
// side five longer would get none, and so a puzzle without words.
int AttemptsFor(WS_GameDifficulty difficulty) { return 1000 - 200 * (difficulty - VeryEasy); }

std::vector<Directions> GetDirections(WordDirections enabled) {
  std::vector<Directions> directions;
  for (int d = 0; d <= static_cast<int>(Directions::LEFT_DOWN); ++d) {
    if (enabled.Allows(Directions{d})) directions.push_back(Directions{d});
  }
  return directions;
}

}  // namespace

std::vector<Word> RemoveWordsByLength(std::vector<Word> words, WS_GameDifficulty difficulty) {
  // The enum's value is the side itself, and a word as long as the side goes too: on a side of 8,
  // seven letters are the most that stay.
  std::erase_if(words, [=](const Word& word) { return std::ssize(word.word_) >= difficulty; });
  return words;
}

std::vector<Word> ChooseWords(const Dictionary& dictionary, WS_GameDifficulty difficulty,
                              Rng& rng) {
  std::vector<std::vector<Word>> qualified;
  std::vector<Word> best;
  for (const words::Subject& subject : dictionary.subjectList_) {
    std::vector<Word> words = RemoveWordsByLength(dictionary.WordsOf(subject), difficulty);
    if (words.size() >= kMinCandidates) {
      qualified.push_back(std::move(words));
    } else if (words.size() > best.size()) {
      best = std::move(words);
    }
  }
  if (!qualified.empty()) return rng.Pick(qualified);
  LogError("The {} word-search dictionary has no subject with {} words of fewer than {} letters",
           Texts::NameOf(dictionary.language_), kMinCandidates, static_cast<int>(difficulty));
  return best;
}

WS_WordSearchGenerator::WS_WordSearchGenerator(std::vector<Word> wordList,
                                               WS_GameDifficulty difficulty,
                                               const Dictionary& dictionary, Rng& rng)
    : allWordList_(std::move(wordList)),
      difficulty_(difficulty),
      dictionary_(dictionary),
      rng_(rng),
      directions_(GetDirections(WordDirections::For(difficulty))) {
  // `wordList` has been moved from, so the member is read. Letters are numbered as they first
  // appear: ANA and NO give the letters ANO and the spellings 0 1 0 and 1 2.
  for (const Word& word : allWordList_) {
    Spelling& spelling = spellings_.emplace_back();
    for (const char32_t letter : word.word_) {
      if (letters_.find(letter) == letters_.npos) letters_ += letter;
      spelling.push_back(static_cast<int>(letters_.find(letter)));
    }
  }
}

Puzzle WS_WordSearchGenerator::GeneratePanel() {
  const int size = difficulty_;
  Puzzle puzzle{size, std::u32string(size * size, kNoLetter)};
  for (const auto& [index, place] : InsertWords()) {
    const Word& word = allWordList_[index];
    WS_Square square{place.row, place.col};
    puzzle.wordList_.push_back({word, square, place.dir});
    for (const char32_t letter : word.word_) {
      puzzle.panel_[square.GetIndex(size)] = letter;
      square = ShiftPoint(square, place.dir, size);
    }
  }
  FillPanel(puzzle);
  return puzzle;
}

std::vector<WS_WordSearchGenerator::Placement> WS_WordSearchGenerator::InsertWords() {
  Filling filling(difficulty_, static_cast<int>(letters_.size()));
  std::vector<int> order(allWordList_.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<Placement> placed, best;
  // Lower than any total, so the first attempt is kept even when nothing crosses.
  int best_total = -1;

  for (int attempt = 0; attempt < AttemptsFor(difficulty_); ++attempt) {
    filling.CreatePanel();
    placed.clear();
    rng_.Shuffle(order);
    int total = 0;
    for (const int word : order) {
      const std::optional<WordPossibility> place = TryInsertWord(spellings_[word], filling);
      if (!place) continue;
      placed.push_back({word, *place});
      total += place->crossLetters;
      if (placed.size() == maximumWords) break;
    }
    // Only crossed letters count: eight words with 5 of them beat nine words with 4. On a tie the
    // earlier attempt stays.
    if (total > best_total) {
      best_total = total;
      best = placed;
    }
  }
  return best;
}

std::optional<WordPossibility> WS_WordSearchGenerator::TryInsertWord(const Spelling& word,
                                                                     Filling& filling) {
  // Places kept early can stay in the list when better ones follow, so the order of the directions
  // affects the draw. A new order for each word keeps one direction from being favoured
  // throughout.
  rng_.Shuffle(directions_);
  places_.Clear();
  for (const Directions d : directions_) filling.OfferPlaces(word, d, places_);
  if (places_.Kept().empty()) return std::nullopt;
  const WordPossibility place = rng_.Pick(places_.Kept());
  filling.Write(word, place);
  return place;
}

void WS_WordSearchGenerator::FillPanel(Puzzle& puzzle) {
  for (char32_t& letter : puzzle.panel_) {
    if (letter == kNoLetter) letter = dictionary_.GetRandomLetter(rng_);
  }
}

}  // namespace merivalo::word_search
