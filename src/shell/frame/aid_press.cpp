#include "shell/frame/aid_press.h"

#include "shell/frame/rewarded_aid.h"
#include "shell/kit/aid_button.h"

namespace merivalo {

void PressAidButton(const RewardedAid& aid, AidButton& button, Action grant) {
  // Asked before the use, which spends the free one.
  if (!aid.Free()) button.SetShown(false);
  aid.Use(std::move(grant));
  button.ShowAdMark(true);
}

}  // namespace merivalo
