#pragma once

#include <optional>

#include "engine/core/object.h"

namespace merivalo::bubble_shooter {

class BubblePuzzleGun;

// An area of the field that notes the shot flying through it. Nothing in the game reads it.
class BubbleTrigger : public Component {
 public:
  // The shot by its number, and where its middle is, in world space; none when it has landed.
  void Track(int shot, std::optional<Vec2> at);

  bool Ocupated() const { return _ocupated; }
  std::optional<int> Slot() const { return _slot; }

 private:
  bool Touches(Vec2 at) const;

  bool _ocupated = false;
  std::optional<int> _slot;
};

// The area above the gun, which knows whether the pointer is over it. Nothing in the game reads it.
class PlayZone : public Component {
 public:
  explicit PlayZone(BubblePuzzleGun& gun) : _gun(&gun) {}

  bool Inzone() const { return _inzone; }

 private:
  void OnCreate() override;

  bool _inzone = false;
  BubblePuzzleGun* _gun;
};

}  // namespace merivalo::bubble_shooter
