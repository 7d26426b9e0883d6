/*
 * Builds the level window as a column of buttons from the table kLooks, whose order gives the
 * levels: the first entry raises OnLevelChosen with 1, the last with 3.
 */
#include "games/checkers/level_panel.h"

#include <array>

#include "shell/kit/slab_button.h"

namespace merivalo::checkers {
namespace {

constexpr float kGap = 12;

struct LevelLook {
  const char* name;
  const char* text;
  Color face;
};

constexpr std::array<LevelLook, LevelPanel::kLevels> kLooks{{
    {"Easy", "damas_easy", theme::kGreen},
    {"Medium", "damas_medium", theme::kGold},
    {"Hard", "damas_hard", theme::kCoral},
}};

}  // namespace

LevelPanel::LevelPanel()
    : PopUpWindow({.size = {theme::kWindowWidth,
                            kTitleHeight + kLevels * (theme::kButtonHeight + kGap) + kPadding},
                   .title = "damas_choose_level"}) {}

void LevelPanel::OnCreate() {
  PopUpWindow::OnCreate();
  for (int level = 1; const LevelLook& look : kLooks) {
    // Each button lies one button height and one gap below the one before; the window's height is
    // reckoned from the same sum.
    const float top = kTitleHeight + static_cast<float>(level - 1) * (theme::kButtonHeight + kGap);
    Card()
        .Child(look.name)
        .DockTop(theme::kButtonHeight, {top, kPadding, 0, kPadding})
        .Add<SlabButton>(ButtonLook{.face = look.face, .text = look.text},
                         Action{this, [this, level] { OnLevelChosen(level); }});
    ++level;
  }
}

}  // namespace merivalo::checkers
