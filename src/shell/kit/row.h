#pragma once

#include "engine/core/object.h"
#include "engine/ui/layout.h"
#include "shell/kit/theme.h"

namespace merivalo {

// Lets the children of `row` share its rectangle evenly, side by side and a gap apart.
inline Object& ShareWidth(Object& row) {
  row.Add<HorizontalLayout>(
      LayoutOptions{.spacing = theme::kGap, .expand_width = true, .expand_height = true});
  return row;
}

}  // namespace merivalo
