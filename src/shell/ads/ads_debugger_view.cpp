#include "shell/ads/ads_debugger_view.h"

#include "engine/core/camera.h"
#include "engine/core/scenes.h"
#include "engine/render/label.h"
#include "engine/render/mask.h"
#include "engine/render/shape.h"
#include "services/ads/ads_debugger.h"
#include "services/ads/safe_area_resizer.h"
#include "shell/kit/theme.h"

namespace merivalo {
namespace {

constexpr float kLogHeight = 200;

// Keeps its object as large as the screen, which may be larger than the canvas.
class ScreenCover : public Component {
  void Update() override { object().Sized(Camera::ScreenSize() / Camera::PixelsPerDp()); }
};

}  // namespace

void CreateAdsDebuggerView() {
  Object& root = Scenes::PersistentRoot().Child("AdsManagerDebugger");
  root.draw_order = theme::layer::kFullScreenAd + 1;
  root.Add<ScreenCover>();
  Object& safe_area = root.Child("SafeArea");
  safe_area.Add<Orvendel::SafeAreaResizer>();

  Object& panel = safe_area.Child("Panel").DockTop(kLogHeight, {.top = theme::kHeaderHeight});
  panel.Add<Shape>(kBlack.WithAlpha(0.6f));
  panel.Add<Mask>();
  // Without a height of its own, the log grows upwards out of the panel.
  TextStyle style = theme::Paragraph(11, kWhite, Align::Left);
  style.valign = VAlign::Bottom;
  root.Add<Orvendel::AdsDebugger>(
      panel.Child("Log").DockBottom(0, Insets::Sides(4, 0)).Add<Label>("", style));
}

}  // namespace merivalo
