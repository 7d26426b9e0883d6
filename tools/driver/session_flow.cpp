// The part of Session that knows its way round the shell.

#include "driver/session.h"
#include "engine/core/camera.h"
#include "engine/input/pointer_area.h"
#include "engine/ui/canvas_group.h"
#include "platform/ads/house_ad_screen.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/catalogue.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

// The buttons that lead out of a window, best first.
constexpr std::string_view kWaysOut[] = {"Close", "Accept", "Resume"};

// Longer than the gap between a window and the one that follows from it.
constexpr float kQuietTime = 0.4f;
constexpr float kStartUpLimit = 120;

// Null for a scene that belongs to no game, which sends Open down its other way of loading.
const SO_Game* RecordOf(std::string_view scene) {
  const std::optional<MiniGames> game = GameOfScene(scene);
  return game ? Engine::Get<Catalogue>().Find(*game) : nullptr;
}

// One group with an alpha of 0 anywhere above hides the object. Otherwise its position alone
// decides, so one that merely reaches into view from outside does not count.
bool InSight(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->alpha <= 0) return false;
  }
  return Camera::CanvasRect().Contains(object.WorldPosition());
}

// Also one that is still opening or closing, and so does not respond.
bool WindowInSight() {
  return std::ranges::any_of(kWaysOut, [](std::string_view name) {
    return std::ranges::any_of(FindAll(name), [](const Object* found) { return InSight(*found); });
  });
}

}  // namespace

const Object* Session::WayOut() const {
  // Next counts only while Close, Accept or Resume is in sight, even if that one does not respond
  // yet.
  if (!WindowInSight()) return nullptr;
  for (const std::string_view name : kWaysOut) {
    if (const Object* button = Tappable(name)) return button;
  }
  // A tutorial may close only on its last page.
  return Tappable("Next");
}

bool Session::Dismiss() {
  const Object* button = WayOut();
  return button && Tap(*button);
}

bool Session::DismissUntil(const std::function<bool()>& condition, float limit) {
  return WaitUntil(
      [&] {
        if (condition()) return true;
        Dismiss();
        return false;
      },
      limit);
}

bool Session::TapPastWindows(std::string_view name) {
  // The condition does the tapping: Tap is false, and taps nothing, until the button can be
  // reached.
  return DismissUntil([&] { return Tap(name); });
}

bool Session::Settle() {
  // Each look that finds a window or a covered scene starts the count again: if the last such look
  // was at 3.0 seconds, this returns at about 3.4.
  double quiet_since = Seconds();
  return DismissUntil([&] {
    if (SceneCovered() || WindowInSight()) quiet_since = Seconds();
    return Seconds() - quiet_since >= kQuietTime;
  });
}

bool Session::WatchAd() {
  const auto earned = [this] {
    const auto* ad = engine_.Modal() ? engine_.Modal()->Get<HouseAdScreen>() : nullptr;
    return ad && ad->RewardEarned();
  };
  // Not DismissUntil, which would tap Close as soon as it responds, perhaps before the reward is
  // earned.
  return WaitUntil(earned) && Tap("Close");
}

bool Session::SceneCovered() const {
  if (engine_.Modal() || Scenes::Loading() || LeavingScene()) return true;
  const PointerArea* hit = HitTest({});
  return hit && hit->object().IsWithin(Scenes::PersistentRoot());
}

bool Session::Arrive(const std::function<bool()>& arrived) {
  return WaitUntil([&] {
    // While the scene is covered, `arrived` is not even asked. Only then is anything dismissed, so
    // a tutorial within the scene stays open.
    if (!SceneCovered()) return arrived();
    Dismiss();
    return false;
  });
}

bool Session::WaitOutStartUp() {
  return DismissUntil([this] { return menu_seen_; }, kStartUpLimit);
}

bool Session::ReachMenu() {
  return WaitOutStartUp() && Arrive([] { return Scenes::ActiveName() == kMenuScene; }) && Settle();
}

bool Session::Open(std::string_view scene) {
  if (!Scenes::Exists(scene)) return false;
  // Read before the wait, which ends with menu_seen_ set. If the menu was asked for, the start-up
  // has then loaded it already.
  const bool starting = !menu_seen_;
  if (!WaitOutStartUp() || !Arrive([] { return true; })) return false;
  if (starting && scene == kMenuScene) return ReachMenu();

  // Counting loads rather than comparing names also works when the active scene is opened again:
  // with 4 loads before, the wait lasts until the fifth.
  const int loads_before = loads_;
  if (const SO_Game* game = RecordOf(scene)) {
    GameManager::Instance->GoToGame(*game);
  } else {
    AddressableSceneLoader::Instance->FadeIn(nullptr, {}, scene);
  }
  return Arrive([&] { return loads_ > loads_before; });
}

bool Session::OpenFromMenu(std::string_view scene) {
  if (!WaitOutStartUp()) return false;
  const SO_Game* game = RecordOf(scene);
  if (!game) return Open(scene);

  // The tiles learn of new crowns when the menu is loaded.
  const int missing = game->CrownsCost - CrownsHeld();
  AddCrowns(missing);
  // With a cost of 20 and 12 crowns held, 8 are missing, so the menu is loaded again even if it is
  // showing.
  if ((missing > 0 || Scenes::ActiveName() != kMenuScene) && !Open(kMenuScene)) return false;
  return ReachMenu() && TapPastWindows(game->GameName) &&
         Arrive([&] { return Scenes::ActiveName() == scene; });
}

}  // namespace merivalo
