#pragma once

#include "engine/render/graphic.h"
#include "shell/kit/theme.h"

namespace merivalo {

// A centred row with a dot for each page. The current page's dot is drawn out into a dash.
class PageDots : public Graphic {
 public:
  explicit PageDots(int count, Color current_color = kWhite, Color other_color = theme::kIndigo)
      : count(count), current_color(current_color), other_color(other_color) {}

  int count;
  int current = 0;
  Color current_color;
  Color other_color;

  void Draw(Painter& painter) const override;
};

}  // namespace merivalo
