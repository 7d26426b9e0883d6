#pragma once

namespace merivalo::Orvendel::MediatedNetworksUserConsent {

// The place, just before the advertising network starts, to pass the player's consent on to
// networks that it mediates. The house network mediates none.
inline void SetConsent() {}

}  // namespace merivalo::Orvendel::MediatedNetworksUserConsent
