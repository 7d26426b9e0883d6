/*
 * Stores that the data-protection question was answered, and the answer as 1 or 0, before loading
 * the next scene.
 */
#include "services/privacy/lopd_manager.h"

#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "services/privacy/privacy_policy.h"

namespace merivalo {

void LOPDmanager::Answer(bool allowed) {
  Prefs().SetInt("LOPDStarted", 1);
  Prefs().SaveInt("LOPDallowed", allowed ? 1 : 0);
  Scenes::Load(scene_to_go_);
}

void LOPDmanager::OpenPrivacyPolicy() { OpenPrivacyPolicyPage(); }

}  // namespace merivalo
