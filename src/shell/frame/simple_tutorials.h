#pragma once

#include "shell/frame/tutorial_pager.h"

namespace merivalo {

// A tutorial with a count of its pages in place of the dots, which closes only from its last page.
class Ctrl_Tutorial : public TutorialPager {
 public:
  explicit Ctrl_Tutorial(std::vector<TutorialPage> pages)
      : TutorialPager(std::move(pages), PagerRules{.close_on_last_page = true,
                                                   .marks = PageMarks::kCount,
                                                   .dimmed = 0.3f,
                                                   .closed_key = "tutorial_visto"}) {}

  void AvanzarPanel(int dir) { Turn(dir); }
  void CambiarPanelAct(int panelNuevo) { ShowPage(panelNuevo); }
  void ClickCerrar() { Close(); }
};

// Closes a tutorial that is a single object.
class TutorialManager : public Component {
 public:
  explicit TutorialManager(Object& tutorial) : Tutorial(tutorial) {}

  void CloseTutorial();

 private:
  Object& Tutorial;
};

}  // namespace merivalo
