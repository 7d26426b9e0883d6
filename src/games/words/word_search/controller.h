#pragma once

#include "games/words/common/dictionary_loaders.h"
#include "games/words/common/panel_game.h"
#include "games/words/word_search/grid_view.h"
#include "games/words/word_search/praise.h"
#include "games/words/word_search/word_list_view.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
class AidButton;
}  // namespace merivalo

namespace merivalo::words {
class Clues;
}

namespace merivalo::word_search {

// Runs the puzzles: it turns touches into lines, marks the words that they spell, gives clues and
// hands the win to the shell.
class WS_GameManager : public words::PanelGame, public ICrownRushGame {
 public:
  struct Parts {
    GameScreen& screen;
    GridView& grid;
    WordListView& wordsPanel;
    AidButton& ClueButton;
    Praise& goGreat;
  };

  static inline Ref<WS_GameManager> Instance;

  explicit WS_GameManager(Parts parts);

  const Puzzle& CurrentPuzzle() const { return puzzle_; }
  const GridView& Grid() const { return parts_.grid; }
  const WordListView& List() const { return parts_.wordsPanel; }

  void InitGame() override;

 private:
  void OnCreate() override;
  void Start() override;
  void OpenGame() override { InitGame(); }

  // Null, and logged, when the app's language has none.
  const Dictionary* LoadDictionary() const;

  void PressLetter(WS_Square square);
  void Drag(WS_Square square, bool clue);
  void Release();
  bool CheckWord(bool clue);
  void MarkWord(int index, bool clue);
  void SolveNextWord();

  void Win();
  void ComprobarRetos();
  void SetWinAnimationActive(bool opt);

  Parts parts_;
  words::Clues* clues_ = nullptr;
  words::WS_DictionaryLoader dictionaryLoader_;

  Puzzle puzzle_;
  WordDirections wordDirections_;
  // The line that is being dragged.
  Ref<WS_LineBehavior> currentLine_;
  int SolvedWords_ = 0;
  bool InWinScene = false;
  bool modoCrownRush = false;
};

}  // namespace merivalo::word_search
