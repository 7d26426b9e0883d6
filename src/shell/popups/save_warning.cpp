#include "shell/popups/save_warning.h"

#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "shell/kit/activated_window.h"
#include "shell/kit/closes_on_back.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/root/mini_games.h"

namespace merivalo {
namespace {

constexpr float kPad = PopUpWindow::kPadding;

class SaveWarning : public Component {
 public:
  explicit SaveWarning(Object& window) : window_(window) {}

  void Close() { window_.SetActive(false); }

 private:
  void Update() override {
    if (told_ || !SavesRefused() || Scenes::Loading() || Scenes::ActiveName() != kMenuScene) {
      return;
    }
    told_ = true;
    window_.SetActive(true);
  }

  Object& window_;
  bool told_ = false;
};

}  // namespace

void CreateSaveWarning() {
  if (Scenes::PersistentRoot().Find("SaveWarning")) return;
  Object& holder = Scenes::PersistentRoot().Child("SaveWarning").Stretch();
  auto& window = holder.Child("Window").Inactive().Add<ActivatedWindow>(
      WindowLook{.size = {theme::kWindowWidth, 350},
                 .title = "save_failed_title",
                 .layer = theme::layer::kPersistentWindow + 10});
  auto& warning = holder.Add<SaveWarning>(window.object());
  const Action close{&warning, &SaveWarning::Close};

  Object& card = window.Card();
  card.Child("Picture").Anchor(anchor::kTop).At(0, -70).Sized(76, 76).Add<Image>("popups/unsaved");
  AddText(card.Child("Text").Stretch({154, kPad, 82, kPad}), "save_failed_text",
          theme::Paragraph(15, theme::kInk));
  window.AddBottomRow("Close").Add<SlabButton>(ButtonLook{.text = "kit_ok"}, close);
  window.object().Add<ClosesOnBack>(close);
}

}  // namespace merivalo
