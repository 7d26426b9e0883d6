#pragma once

#include "engine/core/event.h"

namespace merivalo {

class AidButton;
class RewardedAid;

// The usual press of an aid's button: `aid` grants its use, and `button` carries the
// advertisement's mark from then on. After a use that costs an advertisement the button is hidden
// until the game shows it again, when the next advertisement has loaded.
void PressAidButton(const RewardedAid& aid, AidButton& button, Action grant);

}  // namespace merivalo
