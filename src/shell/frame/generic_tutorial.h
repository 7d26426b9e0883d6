#pragma once

#include <string>
#include <utility>

#include "shell/frame/tutorial_pager.h"

namespace merivalo {

// The tutorial of a game's scene, which the pause menu opens on the first play and on request. It
// fades in and out, and closing it runs the game's start action.
class GenericTutorial : public TutorialPager {
 public:
  explicit GenericTutorial(std::vector<TutorialPage> pages)
      : TutorialPager(std::move(pages), PagerRules{.fades = true, .clicks = true}) {}

  void ShowTutorial() { Open(); }
  void CerrarTutorial() { Close(); }
  void AvanzarTuto(int dir) { Turn(dir); }
  void ResetActiveScreen() { ShowPage(0); }
  void ActualizarTutorial() { ShowPage(Page()); }

  void SetShown(bool shown) { shown_ = shown; }

  // Runs once, as the panel begins to close.
  Action _startMethod;

 private:
  void Opening() override;
  void Closing() override { std::exchange(_startMethod, {})(); }
};

}  // namespace merivalo
