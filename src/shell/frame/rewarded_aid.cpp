/*
 * Keeps one stored flag per key: while it reads unspent the grant runs at once and the flag is
 * then saved, otherwise an advertisement comes first and nothing is saved.
 */
#include "shell/frame/rewarded_aid.h"

#include "engine/prefs/prefs.h"
#include "shell/frame/ads.h"

namespace merivalo {

bool RewardedAid::Free() const {
  const int unspent = flag_ == Flag::Left ? 1 : 0;
  // The fallback is the unspent value itself, so a missing key counts as free under either meaning
  // of the flag.
  return Prefs().GetInt(key_, unspent) == unspent;
}

void RewardedAid::Use(Action grant) const {
  if (!Free()) return ads::direct::ShowRewarded(std::move(grant));
  grant();
  Prefs().SaveInt(key_, flag_ == Flag::Spent ? 1 : 0);
}

}  // namespace merivalo
