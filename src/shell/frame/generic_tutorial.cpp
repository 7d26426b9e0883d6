/*
 * Stores 1 under the active scene's name plus "TUTORIAL" on opening.
 */
#include "shell/frame/generic_tutorial.h"

#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"

namespace merivalo {

void GenericTutorial::Opening() { Prefs().SetInt(Scenes::ActiveName() + "TUTORIAL", 1); }

}  // namespace merivalo
