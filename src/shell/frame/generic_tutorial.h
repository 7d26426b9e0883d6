#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"

namespace merivalo {

class PageDots;
class SlabButton;

struct TutorialPage {
  // The size of the object that `draw` gets.
  static constexpr Vec2 kPictureSize{268, 176};

  // A text code: one or two short sentences.
  std::string text;
  // Fills the page's picture, best with the game's own pieces.
  std::function<void(Object& picture)> draw;
};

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

// A page in the top of a tutorial's card: its picture on a dark plate, and its text below.
Object& AddTutorialPage(Object& card, const TutorialPage& page);

// The pointing hand of tutorial pictures, bobbing, with its fingertip at `point`.
Object& AddTutorialHand(Object& picture, Vec2 point);

}  // namespace merivalo
