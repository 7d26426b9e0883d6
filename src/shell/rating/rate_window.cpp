/*
 * Builds the persistent rating window once, with an arch of animated stars, a plea and a button to
 * rate. The stage around the window stays inactive until the menu scene has loaded, while
 * RateWindowSystem sits outside it on the holder. The rate button, the close button and the back
 * key share one close Action.
 */
#include "shell/rating/rate_window.h"

#include <cstdlib>

#include "engine/core/scenes.h"
#include "engine/render/image.h"
#include "services/rating/btn_rate.h"
#include "services/rating/rate_window_system.h"
#include "shell/kit/activated_window.h"
#include "shell/kit/closes_on_back.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/root/mini_games.h"

namespace merivalo {
namespace {

constexpr float kPad = PopUpWindow::kPadding;
constexpr float kStarPopTime = 0.3f;
constexpr float kStarStagger = 0.08f;

// An arch of five stars that pop in one after another.
class Stars : public Component {
  void OnCreate() override {
    for (int place = -2; place <= 2; ++place) {
      // The middle star is 58 wide at x 0, y 6 and upright; the outermost are 44 wide at x 104 to
      // either side, y -10 and turned by 18.
      const float size = 58 - 7 * std::abs(place);
      object()
          .Child("Star")
          .At(place * (58 - 3 * std::abs(place)), 6 - 4 * place * place)
          .Sized(size, size)
          .Rotated(-9 * place)
          .Add<Image>("services/star");
    }
  }

  void OnEnable() override {
    for (Object* star : object().Children()) {
      // The animation replays whenever the stars are enabled, so tweens left from the time before
      // are stopped first.
      tween::KillAll(*star);
      // With indices from 0 to 4 the delays run from 0.16 to 0.48 seconds, and the last star is
      // done at 0.78.
      tween::PopIn(*star, kStarPopTime).Delay(kStarStagger * (star->SiblingIndex() + 2)).RealTime();
    }
  }
};

}  // namespace

void CreateRateWindow() {
  if (RateWindowSystem::Instance) return;
  Object& holder = Scenes::PersistentRoot().Child("Rating").Stretch();
  // The window may be opened during the start-up, but shows only from the menu on.
  Object& stage = holder.Child("Stage").Stretch().Inactive();
  Scenes::OnLoaded().Add(&stage, [&stage](const std::string& scene) {
    if (scene == kMenuScene) stage.SetActive(true);
  });
  auto& window = stage.Child("RateWindow")
                     .Inactive()
                     .Add<ActivatedWindow>(WindowLook{.size = {theme::kWindowWidth, 304},
                                                      .title = "rate_title",
                                                      .layer = theme::layer::kPersistentWindow});
  auto& system = holder.Add<RateWindowSystem>(window.object());
  const Action close{&system, &RateWindowSystem::CloseRateWindon};

  Object& card = window.Card();
  card.Child("Stars").DockTop(80, {.top = PopUpWindow::kTitleHeight}).Add<Stars>();
  AddText(card.Child("Plea").Stretch({146, kPad, 82, kPad}), "rate_plea",
          theme::Paragraph(16, theme::kInk));

  Object& rate = window.AddBottomRow("Rate");
  auto& button = rate.Add<SlabButton>(ButtonLook{.text = "rate_action"},
                                      Action{&rate.Add<BtnRate>(), &BtnRate::RateApp});
  // Joins RateApp, which the button already has, so one click both leads to the rating and closes
  // the window.
  button.OnClick.Add(close);
  window.AddCloseButton(close);
  window.object().Add<ClosesOnBack>(close);
}

}  // namespace merivalo
