/*
 * Guards an aid's use: a press is dropped before anything changes unless the use is free or an
 * advertisement is ready.
 */
#include "shell/frame/aid_press.h"

#include "shell/frame/ads.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/kit/aid_button.h"

namespace merivalo {

namespace {

// Asked before the use, which spends the free one.
bool Refused(const RewardedAid& aid) { return !aid.Free() && !ads::RewardedReady(); }

}  // namespace

bool PressAid(const RewardedAid& aid, Action grant) {
  if (Refused(aid)) return false;
  const bool free = aid.Free();
  aid.Use(std::move(grant));
  return free;
}

bool PressAidButton(const RewardedAid& aid, AidButton& button, Action grant) {
  if (Refused(aid)) return false;
  // Asked before PressAid, which spends a free use: asked later, a use that was free would hide
  // the button too.
  if (!aid.Free()) button.SetShown(false);
  const bool free = PressAid(aid, std::move(grant));
  button.ShowAdMark(true);
  return free;
}

void MarkAidButton(const RewardedAid& aid, AidButton& button) { button.ShowAdMark(!aid.Free()); }

}  // namespace merivalo
