#pragma once

namespace merivalo {

// Whether the match of the scene stands still, as it does while a pause menu or a tutorial covers
// it. Whatever moves, counts or thinks in a match asks this, at any layer; the one who owns the
// pause answers it.
bool MatchHeld();
// `held` is asked each time; a function without captures, so that it cannot dangle.
void SetMatchHold(bool (*held)());

}  // namespace merivalo
