/*
 * Assembles the menu under the root. The view and the settings come first, as the manager keeps
 * references to both; the rows and windows added afterwards need the finished view and manager.
 */
#include "shell/menu/menu_scene.h"

#include "shell/menu/menu_manager.h"
#include "shell/menu/menu_services.h"
#include "shell/menu/menu_view.h"
#include "shell/menu/meta_game.h"
#include "shell/menu/settings.h"
#include "shell/popups/pop_up_exit.h"

namespace merivalo {

void BuildMenuScene(Object& root) {
  MenuView& view = root.Add<MenuView>();
  Settings& settings = root.Child("SettingsPanel").Add<Settings>();
  MenuManager& menu = root.Child("MenuManager").Add<MenuManager>(view, settings);
  AddMetaGame(view, menu);
  AddMenuServices(view, menu);
  root.Child("ExitPopUp").Add<PopUpExit>(settings);
}

}  // namespace merivalo
