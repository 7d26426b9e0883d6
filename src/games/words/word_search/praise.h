#pragma once

#include "engine/anim/tween.h"
#include "engine/render/label.h"

namespace merivalo::word_search {

// A word of praise on a gold pill, which pops up at its object, the top edge of the grid, and
// floats up. It never rises into what lies above, the word list: where the room is short, it stays
// lower, over the grid.
class Praise : public Component {
 public:
  explicit Praise(const Object& above) : above_(above) {}

  // With one of three texts, drawn at random. It starts over if it is still showing.
  void Show();

 private:
  void OnCreate() override;
  // Where the pill's middle ends.
  float HighestY() const;

  const Object& above_;
  Object* pill_ = nullptr;
  Label* txtGreat = nullptr;
  Tween motion_;
};

}  // namespace merivalo::word_search
