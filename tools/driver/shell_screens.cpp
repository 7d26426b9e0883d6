#include "driver/shell_screens.h"

namespace merivalo {
namespace {

bool PressBack(Session& session) {
  session.Key(Key::Back);
  return true;
}

constexpr ShellScreen kScreens[] = {
    {"home", [](Session&) { return true; }},
    {"settings", [](Session& s) { return s.TapPastWindows("Settings"); }},
};

}  // namespace

std::span<const ShellScreen> ShellScreens() { return kScreens; }

}  // namespace merivalo
