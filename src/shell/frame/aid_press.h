#pragma once

#include "engine/core/event.h"

namespace merivalo {

class AidButton;
class RewardedAid;

// The press of an aid: `grant` runs now if the use is free, or once an advertisement has been
// watched to its end. A use that costs an advertisement is refused while none is loaded: nothing
// is asked for and nothing changes. Returns whether the use was granted at once.
bool PressAid(const RewardedAid& aid, Action grant);

// The usual press of an aid's button, as above, after which `button` carries the advertisement's
// mark. After a use that costs an advertisement the button is hidden until the game shows it
// again, when the next advertisement has loaded.
bool PressAidButton(const RewardedAid& aid, AidButton& button, Action grant);

// Marks `button` when its aid's next use costs an advertisement.
void MarkAidButton(const RewardedAid& aid, AidButton& button);

}  // namespace merivalo
