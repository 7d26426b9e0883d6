#include "shell/frame/simple_tutorials.h"

#include <fmt/core.h>

#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace merivalo {
namespace {

void Enable(Button& button, bool enabled) {
  button.interactable = enabled;
  button.object().GetOrAdd<CanvasGroup>().alpha = enabled ? 1 : 0.3f;
}

}  // namespace

void Ctrl_Tutorial::OnCreate() {
  parts_.botSig.OnClick.Add(this, [this] { AvanzarPanel(+1); });
  parts_.botAnt.OnClick.Add(this, [this] { AvanzarPanel(-1); });
  parts_.botCerrar.OnClick.Add(this, &Ctrl_Tutorial::ClickCerrar);
}

void Ctrl_Tutorial::CambiarPanelAct(int panelNuevo) {
  const int count = static_cast<int>(parts_.lPanelesTutorial.size());
  if (panelNuevo < 0 || panelNuevo >= count) return;
  parts_.lPanelesTutorial[pAct]->SetActive(false);
  pAct = panelNuevo;
  parts_.lPanelesTutorial[pAct]->SetActive(true);
  Enable(parts_.botSig, pAct < count - 1);
  Enable(parts_.botAnt, pAct > 0);
  Enable(parts_.botCerrar, pAct == count - 1);
  parts_.txtNums.SetText(fmt::format("{}/{}", pAct + 1, count));
}

void Ctrl_Tutorial::ClickCerrar() {
  Prefs().SaveInt("tutorial_visto", 1);
  object().SetActive(false);
}

void TutorialManager::CloseTutorial() {
  Prefs().SaveInt("FirstPlay", 1);
  Tutorial.SetActive(false);
}

}  // namespace merivalo
