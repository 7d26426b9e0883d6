#pragma once

#include <vector>

#include "engine/input/pointer_area.h"

namespace merivalo {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  // False: a tap on the toggle that is on leaves it on.
  bool allow_none = false;

  // The toggle that is on, or null.
  Toggle* Selected() const;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles_;
};

// An area that each tap switches on or off. It has no look of its own.
class Toggle : public PointerArea {
 public:
  explicit Toggle(bool on = false, ToggleGroup* group = nullptr) : on_(on), group_(group) {}

  // In a group, the toggle that goes off reports before the one that comes on.
  Event<bool> OnChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  // Likewise, but this toggle does not raise OnChanged.
  void SetOnQuietly(bool on);

 private:
  void OnCreate() override;

  bool on_;
  Ref<ToggleGroup> group_;
};

}  // namespace merivalo
