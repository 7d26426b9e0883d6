/*
 * Stores that the first play is over and hides the tutorial's object at once.
 */
#include "shell/frame/simple_tutorials.h"

#include "engine/prefs/prefs.h"

namespace merivalo {

void TutorialManager::CloseTutorial() {
  Prefs().SaveInt("FirstPlay", 1);
  Tutorial.SetActive(false);
}

}  // namespace merivalo
