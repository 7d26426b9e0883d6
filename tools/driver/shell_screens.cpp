#include "driver/shell_screens.h"

#include "shell/root/addressable_scene_loader.h"

namespace merivalo {
namespace {

bool LeaveForMenu(Session&) {
  AddressableSceneLoader::Instance->FadeToMenu();
  return true;
}

constexpr ShellScreen kScreens[] = {
    {"home", [](Session&) { return true; }},
    {"settings", [](Session& s) { return s.TapPastWindows("Settings"); }},
    {"transition", &LeaveForMenu},
};

}  // namespace

std::span<const ShellScreen> ShellScreens() { return kScreens; }

}  // namespace merivalo
