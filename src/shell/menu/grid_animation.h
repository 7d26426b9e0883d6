#pragma once

#include <vector>

#include "engine/anim/tween.h"

namespace merivalo {

class GridLayout;

// Ripples the tiles of its object's GridLayout in or out, ring by ring from one of them.
class GridAnimation : public Component {
 public:
  // The tiles of the full rows; those of an incomplete last row are left out.
  struct Matrix {
    int width = 0;
    int height = 0;
    std::vector<Object*> tiles;

    // Null outside the matrix.
    Object* At(int x, int y) const;
  };

  // `endAnimation` runs even when the centre lies outside the matrix.
  void Play(int childCenter, bool fadeIn, Action endAnimation);
  void Play(int xCenter, int yCenter, bool fadeIn, Action endAnimation);

  Matrix GetElementsArray(const GridLayout* grid = nullptr) const;
  Tween FadeElement(Object& tile, bool fadeIn, bool selected) const;

  // Divides the times below.
  float _speed = 1;
  float _timeInterval = 0.04f;
  float _elementFadeTime = 0.25f;
  // Before a fade-in.
  float _delay = 0.1f;

 private:
  void OnCreate() override;

  GridLayout* _grid = nullptr;
  Tween fade_in_;
};

}  // namespace merivalo
