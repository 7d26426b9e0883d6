#pragma once

#include "engine/anim/tween.h"
#include "engine/render/label.h"

namespace merivalo::word_search {

// A word of praise on a gold pill, which pops up at its object and floats away.
class Praise : public Component {
 public:
  // With one of three texts, drawn at random. It starts over if it is still showing.
  void Show();

 private:
  void OnCreate() override;

  Object* pill_ = nullptr;
  Label* txtGreat = nullptr;
  Tween motion_;
};

}  // namespace merivalo::word_search
