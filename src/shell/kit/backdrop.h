#pragma once

#include "engine/core/object.h"
#include "shell/kit/theme.h"

namespace merivalo {

struct BackdropColors {
  Color top = theme::kDusk;
  Color bottom = theme::kNight;

  // The colour for plates and quiet buttons that lie on it.
  constexpr Color Panel() const { return top.Darker(0.28f); }
};

// Fills `parent`, behind whatever is added to it afterwards.
Object& AddBackdrop(Object& parent, BackdropColors colors = {});

// The strip along the bottom that is kept free for the banner.
Object& AddBannerStrip(Object& parent);

}  // namespace merivalo
