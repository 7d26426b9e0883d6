#pragma once

#include <vector>

#include "engine/core/object.h"

namespace merivalo {

class Button;
class Label;

// A paged panel with a page counter, which can be closed only from its last page.
class Ctrl_Tutorial : public Component {
 public:
  struct Parts {
    std::vector<Object*> lPanelesTutorial;
    Button& botSig;
    Button& botAnt;
    Button& botCerrar;
    Label& txtNums;
  };

  explicit Ctrl_Tutorial(Parts parts) : parts_(std::move(parts)) {}

  void AvanzarPanel(int dir) { CambiarPanelAct(pAct + dir); }
  void CambiarPanelAct(int panelNuevo);
  void ClickCerrar();

 private:
  void OnCreate() override;
  void Start() override { CambiarPanelAct(0); }

  Parts parts_;
  int pAct = 0;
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
