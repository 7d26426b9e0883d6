/*
 * Builds a window with a column of buttons and reports the index of the one tapped. The window's
 * height is fixed in the constructor, while OnCreate places the buttons later; both rely on the
 * same title height, button height and gap, so they must change together.
 */
#include "shell/kit/level_window.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "shell/kit/slab_button.h"

namespace merivalo {
namespace {

constexpr float kGap = 12;
constexpr std::array<Color, LevelWindow::kMostLevels> kFaces{theme::kGreen, theme::kGold,
                                                             theme::kCoral};

// No more buttons than there are faces.
std::vector<LevelChoice> Kept(std::vector<LevelChoice> levels) {
  if (levels.size() > kFaces.size()) {
    LogError("A level window shows {} levels at the most, not {}", kFaces.size(), levels.size());
    levels.resize(kFaces.size());
  }
  return levels;
}

// The title, the buttons with their gaps, and the padding with the card's lip below them.
float HeightFor(std::size_t levels) {
  // Three buttons have two gaps between them, 24 in all.
  const float count = static_cast<float>(levels);
  return PopUpWindow::kTitleHeight + count * theme::kButtonHeight + (count - 1) * kGap +
         PopUpWindow::kPadding + theme::kLip;
}

}  // namespace

// The base is built before levels_, so the height is worked out while `levels` is still whole and
// uncut. That is why the count is capped here as well as in Kept.
LevelWindow::LevelWindow(std::string title, std::vector<LevelChoice> levels)
    : PopUpWindow({.size = {theme::kWindowWidth, HeightFor(std::min(levels.size(), kFaces.size()))},
                   .title = std::move(title)}),
      levels_(Kept(std::move(levels))) {}

void LevelWindow::OnCreate() {
  PopUpWindow::OnCreate();
  for (int index = 0; index < static_cast<int>(levels_.size()); ++index) {
    const float top = kTitleHeight + static_cast<float>(index) * (theme::kButtonHeight + kGap);
    Card()
        .Child(levels_[index].name)
        .DockTop(theme::kButtonHeight, {top, kPadding, 0, kPadding})
        .Add<SlabButton>(ButtonLook{.face = kFaces[index], .text = levels_[index].text},
                         Action{this, [this, index] {
                                  // The index is captured by value, because the loop is over by
                                  // the time a button is tapped.
                                  if (Shown()) OnChosen(index);
                                }});
  }
}

}  // namespace merivalo
