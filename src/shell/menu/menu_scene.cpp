#include "shell/menu/menu_scene.h"

#include "shell/menu/menu_manager.h"
#include "shell/menu/menu_view.h"
#include "shell/menu/settings.h"

namespace merivalo {

void BuildMenuScene(Object& root) {
  MenuView& view = root.Add<MenuView>();
  Settings& settings = root.Child("SettingsPanel").Add<Settings>();
  root.Child("MenuManager").Add<MenuManager>(view, settings);
}

}  // namespace merivalo
