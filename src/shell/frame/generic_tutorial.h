#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "shell/frame/tutorial_page.h"

namespace merivalo {

class PageDots;
class SlabButton;

// The objects of a tutorial's window, built on `root`. It begins unseen, and its buttons are
// silent.
struct TutorialWindow {
  TutorialWindow(Object& root, const std::vector<TutorialPage>& contents);

  CanvasGroup* group;
  std::vector<Object*> pages;
  PageDots* dots;
  SlabButton* previous;
  SlabButton* next;
  SlabButton* close;
};

// The paged tutorial of a game's scene. It builds its own window and begins hidden. Its fades run
// in real time, since crown rush opens games with the time scale at 0.
class GenericTutorial : public Component {
 public:
  explicit GenericTutorial(std::vector<TutorialPage> pages) : pages_(std::move(pages)) {}

  void ShowTutorial();
  // Shows it unless the stored flag `seen_key` is set, sets that, and tells whether it did.
  bool ShowOnce(std::string_view seen_key);
  void CerrarTutorial();
  void AvanzarTuto(int dir);
  void ResetActiveScreen();
  void ActualizarTutorial();

  // From the start of the opening fade to the start of the closing one.
  bool Shown() const { return _shown; }
  void SetShown(bool shown) { _shown = shown; }

  // Runs once, as the panel begins to close.
  Action _startMethod;
  // When it has faded out.
  Event<> OnTutorialClosed;

 private:
  void OnCreate() override;
  void FadeTo(float alpha, Action on_complete);

  std::vector<TutorialPage> pages_;
  std::vector<Object*> screensTuto;
  int iPantallaAct = 0;
  SlabButton* botSig = nullptr;
  SlabButton* botAnt = nullptr;
  PageDots* _dots = nullptr;
  CanvasGroup* _group = nullptr;
  bool _shown = false;
  Tween fade_;
};

}  // namespace merivalo
