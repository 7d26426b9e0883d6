/*
 * Builds flag buttons from layers: the picture, two outlines over it, and a selector that stays
 * inactive until Select. AddFlagGrid returns the flags in the order of the languages given. No
 * flag deselects another, so whoever holds the list has to call Deselect on the old choice.
 */
#include "shell/menu/language_flags.h"

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/theme.h"

namespace merivalo {
namespace {

constexpr Vec2 kFlagSize{48, 32};
constexpr float kFlagRadius = 6;
constexpr int kFlagsPerRow = 4;

Object& AddOutline(Object& flag, std::string name, float gap, float width, Color color) {
  // The box and the corner radius grow by the same reach, which keeps the curves parallel. The
  // selector, with a gap of 2 and a width of 3, measures 58 by 42 with a radius of 11.
  const float reach = gap + width;
  Object& outline = flag.Child(std::move(name)).Sized(kFlagSize + Vec2{reach, reach} * 2);
  outline.Add<Shape>(color, kFlagRadius + reach).stroke = width;
  return outline;
}

}  // namespace

void LanguageFlags::OnCreate() {
  object().name = Texts::NameOf(language);
  object().Add<Button>(Action{this, &LanguageFlags::PressButton});

  Object& frame = object().Child("Frame").Sized(kFlagSize);
  const Sprite picture = "Flags/" + object().name;
  // A language without a picture still gets its button and outlines.
  if (picture.Exists()) frame.Child("Picture").Stretch().Add<Image>(picture);
  // The card's colour rounds the corners, at a fraction of what eight masks would cost.
  AddOutline(object(), "Corners", 0, 3, theme::kCream);
  // White stripes would be lost on the card without an edge.
  AddOutline(object(), "Edge", -0.5f, 1.5f, theme::kLilac);
  selector_ = &AddOutline(object(), "Selector", 2, 3, theme::kIndigo).Inactive();
}

void LanguageFlags::PressButton() {
  PlayClick();
  on_press_(language);
}

std::vector<LanguageFlags*> AddFlagGrid(Object& panel, float row_height,
                                        std::span<const Texts::LanguageCode> languages,
                                        const Callback<Texts::LanguageCode>& on_press) {
  // The panel's width is read once, here, so it must be set beforehand; 320 gives cells 80 wide.
  panel.Add<GridLayout>(
      GridOptions{.cell = {panel.size.x / kFlagsPerRow, row_height}, .columns = kFlagsPerRow});
  std::vector<LanguageFlags*> flags;
  for (const Texts::LanguageCode language : languages) {
    flags.push_back(&panel.Child("Flag").Add<LanguageFlags>(language, on_press));
  }
  return flags;
}

}  // namespace merivalo
