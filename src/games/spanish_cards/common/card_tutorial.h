#pragma once

#include <string>
#include <vector>

#include "shell/frame/generic_tutorial.h"

namespace merivalo::spanish_cards {

// The tutorial of a card game that does without the shell's frame. Its pages go round in a ring.
// It builds its own window and deactivates its object.
class CardGameTutorial : public Component {
 public:
  // `TutoID` is the stored flag that says that it was seen.
  CardGameTutorial(std::string TutoID, std::vector<TutorialPage> pages)
      : TutoID(std::move(TutoID)), contents_(std::move(pages)) {}

  const std::string TutoID;

  void OpenTutorial() { object().SetActive(true); }
  void CloseTutorial();
  // These turn the ring, not the page: the first shows the page before, the second the one after.
  void MoveNext() { ShowPage(pointer - 1); }
  void MovePrevious() { ShowPage(pointer + 1); }

 private:
  void OnCreate() override;
  void OnEnable() override { ShowPage(0); }

  void ShowPage(int page);

  std::vector<TutorialPage> contents_;
  std::vector<Object*> tutorials;
  int pointer = 0;
  PageDots* dots_ = nullptr;
};

}  // namespace merivalo::spanish_cards
