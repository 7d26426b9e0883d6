#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"

namespace merivalo {

class GameButton;
class MenuView;
class Settings;

// Runs one visit of the menu: builds and orders the grid, shows the crowns, opens games, and
// switches the advertisements off once the crowns reach the threshold.
class MenuManager : public Component {
 public:
  static inline Ref<MenuManager> instance;

  // Also the last goal of the crown road.
  static constexpr int coronasToRemoveAds = 555;
  // The remote key of the grid's order, and the encrypted key of its stored copy.
  static constexpr char kRemoteOrderKey[] = "OrdenJuegosMenu";
  static constexpr char kStoredOrderKey[] = "GamesOrder";

  MenuManager(MenuView& view, Settings& settings) : view_(view), SettingsObj(settings) {}

  // Ripples the grid away from the tile, then opens its game.
  void ClickGame(const GameButton& tile);
  void ShowMissingCrowns(int crowns);

  // Counts the label up to the stored crowns, of which `coronas` have just been added.
  void AnadirNumCoronas(int coronas);
  // Sets the label to the stored crowns.
  void ActualizarNumCoronas();
  // Brings the locks of the tiles up to date.
  void ActualizarJuegosPremiumCoronas();

  void ClickSettings();
  void OpenSettings() { StartRoutine(SwitchSettings(true)); }
  void CloseSettings() { StartRoutine(SwitchSettings(false)); }
  void ClickRanking();
  void ClickRate();
  void MoreGame();
  void ClickArcade();
  // Reports a tap given as "name-screen".
  void FirebaseButtonTap(std::string_view nameAndScreen);

  // The tiles, in catalogue order.
  const std::vector<GameButton*>& Tiles() const { return MenuGameButtons_; }

  // Hidden once the player has rated the app.
  Ref<Object> ratebanner;
  // Begins the rewarded-crowns offer, when the grid has first been ordered.
  Action _crownRewarded;

 private:
  void OnCreate() override;
  void Start() override { StartRoutine(Open()); }

  Routine Open();
  void LoadGamesGrid();
  void OrderGamesGrid();
  void RemoveAdsIfEarned();
  Routine SwitchSettings(bool open);

  MenuView& view_;
  Settings& SettingsObj;
  std::vector<GameButton*> MenuGameButtons_;
  Tween count_up_;
};

}  // namespace merivalo
