/*
 * Adds two plain layers to a parent: a gradient over all of it, and a strip at its foot in
 * quarter-opaque black that darkens what lies behind.
 */
#include "shell/kit/backdrop.h"

#include "engine/render/shape.h"

namespace merivalo {

Object& AddBackdrop(Object& parent, BackdropColors colors) {
  Object& backdrop = parent.Child("Backdrop").Stretch();
  backdrop.Add<Gradient>(colors.top, colors.bottom);
  return backdrop;
}

Object& AddBannerStrip(Object& parent) {
  Object& strip = parent.Child("BannerStrip").DockBottom(theme::kBannerHeight);
  strip.Add<Shape>(kBlack.WithAlpha(0.25f));
  return strip;
}

}  // namespace merivalo
