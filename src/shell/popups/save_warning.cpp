/*
 * Creates one hidden window per store notice under the persistent root, each with a StoreNotice
 * that watches for its moment. The watcher polls its due function and opens the window once; the
 * button and the back key share the Action that closes it.
 */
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

struct Notice {
  const char* name;
  const char* title;
  const char* text;
  const char* picture;
  bool (*due)();
};

// The store's news, in the order they are told.
constexpr Notice kNotices[] = {
    {"StoreReset", "store_reset_title", "store_reset_text", "popups/fresh_start",
     &StoreWasSetAside},
    {"SaveWarning", "save_failed_title", "save_failed_text", "popups/unsaved", &SavesRefused},
};

bool AnyNoticeShown() {
  for (const Notice& notice : kNotices) {
    // Looks the windows up by path, such as "StoreReset/Window", so the names here must match
    // those that CreateNotice gives.
    const Object* window = Scenes::PersistentRoot().Find(std::string(notice.name) + "/Window");
    if (window && window->Active()) return true;
  }
  return false;
}

// Tells its news once a run, from the menu on, and one at a time.
class StoreNotice : public Component {
 public:
  StoreNotice(Object& window, bool (*due)()) : window_(window), due_(due) {}

  void Close() { window_.SetActive(false); }

 private:
  void Update() override {
    // Polled rather than asked once, as a notice may become due long after the start. The last
    // test makes a second notice wait until the first window is closed; told_ stays false
    // meanwhile, so it is not lost.
    if (told_ || !due_() || Scenes::Loading() || Scenes::ActiveName() != kMenuScene ||
        AnyNoticeShown()) {
      return;
    }
    told_ = true;
    window_.SetActive(true);
  }

  Object& window_;
  bool (*due_)();
  bool told_ = false;
};

void CreateNotice(const Notice& notice) {
  // Persistent objects outlive a scene, so a second call finds the name and adds no duplicate.
  if (Scenes::PersistentRoot().Find(notice.name)) return;
  Object& holder = Scenes::PersistentRoot().Child(notice.name).Stretch();
  auto& window = holder.Child("Window").Inactive().Add<ActivatedWindow>(
      WindowLook{.size = {theme::kWindowWidth, 350},
                 .title = notice.title,
                 .layer = theme::layer::kPersistentWindow + 10});
  // Sits on the holder and not on the window, which is inactive until Update opens it.
  auto& told = holder.Add<StoreNotice>(window.object(), notice.due);
  const Action close{&told, &StoreNotice::Close};

  Object& card = window.Card();
  card.Child("Picture").Anchor(anchor::kTop).At(0, -70).Sized(76, 76).Add<Image>(notice.picture);
  AddText(card.Child("Text").Stretch({154, kPad, 82, kPad}), notice.text,
          theme::Paragraph(15, theme::kInk));
  window.AddBottomRow("Close").Add<SlabButton>(ButtonLook{.text = "kit_ok"}, close);
  window.object().Add<ClosesOnBack>(close);
}

}  // namespace

void CreateSaveWarning() {
  for (const Notice& notice : kNotices) CreateNotice(notice);
}

}  // namespace merivalo
