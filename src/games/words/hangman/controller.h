#pragma once

#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "games/words/common/dictionary_loaders.h"
#include "games/words/common/panel_game.h"
#include "games/words/hangman/rules.h"
#include "shell/frame/match_end.h"
#include "shell/frame/rewarded_aid.h"

namespace merivalo {
class AidButton;
class Label;
}  // namespace merivalo

namespace merivalo::hangman {

class GallowsView;
class HangmanRecord;
class KeyboardView;
class WordView;

// Runs the words: it draws them, turns keys into letters and parts of the gallows, gives clues,
// keeps today's streaks and the record, and hands each word's end to the shell.
class HM_GameManager : public words::PanelGame {
 public:
  struct Parts {
    GameScreen& screen;
    GallowsView& gallows;
    WordView& word;
    KeyboardView& keyboard;
    Label& themeText;
    Label& scoreText;
    HangmanRecord& recordText;
    AidButton& clueButton;
  };

  static inline Ref<HM_GameManager> Instance;
  static constexpr int maxKeysPerRow = 7;

  explicit HM_GameManager(Parts parts);

  void InitGame() override;
  void PlayWinAnimation() override;
  void PlayFailAnimation() override;
  void LanguageChosen() override;

  // From a key or from a clue. Ignored once the word is over, and for a key that was used.
  void PressLetter(char32_t letter);
  void PressClueButton();
  // Presses the key of the unrevealed letter nearest the end of the word.
  void UseClue();
  // The streak starts again.
  void ResetRounds();

  // The word is solved.
  bool Completed() const { return _completed; }
  const Round& CurrentRound() const { return round_; }
  // Null until a dictionary of some language has been found.
  const Dictionary* CurrentDictionary() const { return currentDictionary_; }
  int CurrentScore() const { return currentScore_; }
  const KeyboardView& Keyboard() const { return parts_.keyboard; }
  const GallowsView& Gallows() const { return parts_.gallows; }
  bool TutorialCompleted() const { return tutorialCompleted_; }

 private:
  void OnCreate() override;
  void Start() override;
  void Restart() override;

  void LoadDictionary();
  void LoadLineSprites();
  void CreateKeyboard();
  void SetNewWord();
  void ResetLives();
  void PrintSubject();
  void PrintCurrentRound();
  void PrintMaxScore();
  void SetClueButton();
  void ShowRewardedButton();
  Routine ShowClueWhenLoaded();
  void ToggleHideSettingHomeButtons(bool target);

  void LetraMal();
  void WellDone();
  void YouFailed();
  void AdvanceTutorial();
  // The word's scene, and then the shell's pop-up.
  Routine EndOfWord(bool won, MatchEnd end);

  Parts parts_;
  words::HM_DictionaryLoader dictionaryLoader_;
  RewardedAid clue_aid_{"Hangman_rewarded"};
  std::vector<Sprite> lineSprites;

  int currentScore_ = 0;
  int maxScore_ = 0;
  bool tutorialCompleted_ = false;
  int tutoriallevel_ = 0;
  int maxTutorialLevel_ = 0;

  const Dictionary* currentDictionary_ = nullptr;
  std::optional<Word> currentWord_;
  Round round_;
  bool _completed = false;
  RoutineHandle ending_;
};

}  // namespace merivalo::hangman
