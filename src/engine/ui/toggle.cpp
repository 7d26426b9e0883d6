/*
 * Switches toggles on taps or calls, and has a toggle that comes on in a group switch off the one
 * before it.
 */
#include "engine/ui/toggle.h"

namespace merivalo {

Toggle* ToggleGroup::Selected() const {
  for (const Ref<Toggle>& toggle : toggles_) {
    if (toggle && toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

void Toggle::OnCreate() {
  if (group_) {
    // Coming on anew from off replaces a toggle already on in the group.
    SetOnQuietly(std::exchange(on_, false));
    std::erase_if(group_->toggles_, [](const auto& toggle) { return !toggle; });
    group_->toggles_.emplace_back(this);
  }
  OnTap.Add(this, [this](const PointerEvent&) {
    if (!on_ || !group_ || group_->allow_none) SetOn(!on_);
  });
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnQuietly(on);
  // A listener of the replaced toggle may have switched this one back, and then there is nothing
  // to report.
  if (on == on_) OnChanged(on);
}

void Toggle::SetOnQuietly(bool on) {
  if (on == on_) return;
  // Looked up before on_ changes, or the search could find this toggle itself.
  Toggle* replaced = on && group_ ? group_->Selected() : nullptr;
  on_ = on;
  if (replaced) replaced->SetOn(false);
}

}  // namespace merivalo
