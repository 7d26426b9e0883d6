#include "shell/kit/level_window.h"

#include <array>
#include <cassert>

#include "shell/kit/slab_button.h"

namespace merivalo {
namespace {

constexpr float kGap = 12;
constexpr std::array<Color, LevelWindow::kMostLevels> kFaces{theme::kGreen, theme::kGold,
                                                             theme::kCoral};

// The title, the buttons with their gaps, and the padding with the card's lip below them.
float HeightFor(std::size_t levels) {
  const float count = static_cast<float>(levels);
  return PopUpWindow::kTitleHeight + count * theme::kButtonHeight + (count - 1) * kGap +
         PopUpWindow::kPadding + theme::kLip;
}

}  // namespace

LevelWindow::LevelWindow(std::string title, std::vector<LevelChoice> levels)
    : PopUpWindow(
          {.size = {theme::kWindowWidth, HeightFor(levels.size())}, .title = std::move(title)}),
      levels_(std::move(levels)) {
  assert(!levels_.empty() && levels_.size() <= kFaces.size());
}

void LevelWindow::OnCreate() {
  PopUpWindow::OnCreate();
  for (int index = 0; index < static_cast<int>(levels_.size()); ++index) {
    const float top = kTitleHeight + static_cast<float>(index) * (theme::kButtonHeight + kGap);
    Card()
        .Child(levels_[index].name)
        .DockTop(theme::kButtonHeight, {top, kPadding, 0, kPadding})
        .Add<SlabButton>(ButtonLook{.face = kFaces[index], .text = levels_[index].text},
                         Action{this, [this, index] {
                                  if (Shown()) OnChosen(index);
                                }});
  }
}

}  // namespace merivalo
