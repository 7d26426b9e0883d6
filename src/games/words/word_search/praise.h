#pragma once

#include "engine/anim/tween.h"
#include "engine/render/label.h"

namespace merivalo::word_search {

// A word of praise on a gold pill, which pops up just below its object and floats up to it, so that
// it never rises above it. Its object marks the top of the grid: the word list lies beyond.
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
