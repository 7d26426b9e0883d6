/*
 * Sends a title screen's taps on, either to the scene in NextSceneName or to links put together
 * from the deployment's texts at each tap.
 */
#include "shell/menu/main_menu_clicks.h"

#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/resources/deployment.h"

namespace merivalo {

void MainMenuClicks::OnClickPLay() const { Scenes::Load(NextSceneName); }

void MainMenuClicks::OnClickMoreGames() { Device::OpenLink(Deployment::Text("moreGamesAndroid")); }

void MainMenuClicks::OnClickRate() {
  Device::OpenLink(Deployment::Text("androidRateUrl") + Deployment::Text("applicationId"));
}

}  // namespace merivalo
