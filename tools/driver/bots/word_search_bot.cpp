/*
 * Plays by reading the answers out of the game itself: the list tells which words are still
 * missing, and the puzzle tells where each of them lies. Move does one thing per call, a drag, a
 * clue or a change of size, and does nothing while the grid cannot be tapped. Changing the size
 * goes through the same settings window that Pause and Resume open and close.
 */
#include <algorithm>

#include "driver/bot.h"
#include "games/words/word_search/controller.h"

namespace merivalo::word_search {
namespace {

// Draws a line over each word, from either end. Now and then it takes a clue or, before the first
// word, another size of grid.
class WordSearchBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const WS_GameManager& game = *WS_GameManager::Instance;
    const std::vector<bool> found = game.List().Found();
    std::vector<int> missing;
    for (int word = 0; word < std::ssize(found); ++word) {
      if (!found[word]) missing.push_back(word);
    }
    // One letter stands for the whole grid here: if it cannot be tapped, a drag would not be tried
    // either.
    if (missing.empty() || !session.CanTap(game.Grid().Letter({}).object())) return;

    // Equal sizes mean that no word has been found yet.
    const bool may_resize = missing.size() == found.size() && !InCrownRush();
    if (may_resize && rng.Chance(0.4f)) return ChangeSize();
    // Mark runs in nine cases of ten, and also when the clue cannot be tapped, so that the turn
    // still does something.
    if (!rng.Chance(0.1f) || !session.Tap("Clue")) Mark(game, rng.Pick(missing));
    session.Wait(0.3f);
  }

  bool MidMatch() override {
    return std::ranges::count(WS_GameManager::Instance->List().Found(), true) >= 4;
  }

  bool Pause() override { return session.TapPastWindows("OpenSettings"); }
  bool Resume() override { return session.TapWhenReady("Settings/Header/Close"); }

 private:
  void Mark(const WS_GameManager& game, int word) {
    const Puzzle& puzzle = game.CurrentPuzzle();
    // The puzzle stores a word's place in its own form; Extent needs the grid's size to turn it
    // into the two end cells.
    Run run = puzzle.wordList_[word].Extent(puzzle.GRID_SIZE);
    if (rng.Chance(0.5f)) std::swap(run.start, run.end);
    session.Drag(game.Grid().Letter(run.start).object().WorldPosition(),
                 game.Grid().Letter(run.end).object().WorldPosition());
  }

  void ChangeSize() {
    constexpr const char* kSizes[] = {"VeryEasy", "Easy", "Medium", "Hard"};
    if (Pause() && session.TapWhenReady(rng.Pick(kSizes))) Resume();
  }
};

const BotFor<WordSearchBot> kRegistered("WordSearch");

}  // namespace
}  // namespace merivalo::word_search
