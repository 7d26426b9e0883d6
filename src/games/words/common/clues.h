#pragma once

#include "engine/core/component.h"

namespace merivalo {
class AidButton;
}

namespace merivalo::words {

// Runs the clue button of word search and sudoku: a few free clues for each puzzle, and then one
// for each rewarded advertisement.
class Clues : public Component {
 public:
  Clues(AidButton& button, int at_start, Action give_clue)
      : button_(button), cluesAtStart(at_start), give_clue_(std::move(give_clue)) {}

  // For a new puzzle.
  void Refill();
  void UseClue();
  // Asks for the advertisement.
  void PressClueButton();

  bool interactable = true;

 private:
  void OnCreate() override;
  void Update() override;

  void SetClueButton();

  AidButton& button_;
  int cluesAtStart;
  int availableClues_ = 0;
  Action give_clue_;
};

}  // namespace merivalo::words
