/*
 * Runs the menu around a single instance: it fills the grid with a tile for each game, keeps the
 * crown total on show and passes taps on to the other managers. Open builds and orders the grid
 * twice, at the start and again once the remote values are ready. LoadGamesGrid hides the grid and
 * OrderGamesGrid shows it, so the first must be followed by the second. Choosing a game blocks the
 * page, ripples the tiles out and only then calls GoToGame.
 */
#include "shell/menu/menu_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "services/ads/ads_central.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/leaderboard/games_service_front.h"
#include "services/remote/remote_values.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/kit/counters.h"
#include "shell/kit/slab_button.h"
#include "shell/menu/game_button.h"
#include "shell/menu/grid_animation.h"
#include "shell/menu/menu_view.h"
#include "shell/menu/remote_order.h"
#include "shell/menu/settings.h"
#include "shell/menu/tile_face.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
namespace {

const Clip m_menuMusicLoop = "shell/menu_music";
const Clip _crownSound = "shell/count_up";
constexpr float _crownTime = 0.5f;
constexpr float kCrownRefreshDelay = 0.1f;
constexpr float kFadeSeconds = 0.25f;

// The game that was finished most often; the earlier one in a tie, none before the first match.
const SO_Game* FavouriteGame() {
  const SO_Game* favourite = nullptr;
  int most_plays = 0;
  for (const SO_Game* game : GameManager::Instance->gamesData) {
    const int plays = Prefs().GetCount(game->PlaysKey());
    if (plays <= most_plays) continue;
    favourite = game;
    most_plays = plays;
  }
  return favourite;
}

// The GameName of each game that should come first, one to a line. It is kept for a start without
// the remote values, and stored only when it changes.
std::string GetGamesOrder() {
  const std::string stored = SecurePrefs().GetString(MenuManager::kStoredOrderKey);
  if (!IsRemoteAvailable()) return stored;
  std::string order = RemoteText(MenuManager::kRemoteOrderKey);
  // The HasKey test gets the first order stored even if it equals what GetString returns for a
  // missing key.
  if (order != stored || !SecurePrefs().HasKey(MenuManager::kStoredOrderKey)) {
    SecurePrefs().SaveString(MenuManager::kStoredOrderKey, order);
  }
  return order;
}

}  // namespace

void MenuManager::OnCreate() {
  // A second manager removes itself and returns before it can replace the instance or add its
  // clicks to the buttons.
  if (instance) {
    SetEnabled(false);
    object().Destroy();
    return;
  }
  Device::SetTargetFrameRate(Device::RefreshRate());
  // A game that was left while it stood still must not freeze the menu.
  Time::SetScale(1);
  instance = this;
  ActualizarNumCoronas();
  Invoke(Seconds(kCrownRefreshDelay), [this] {
    // A refresh in the middle of a count-up would kill it and jump to the final number.
    if (!count_up_.Active()) ActualizarNumCoronas();
  });
  view_.leaderboard_button->OnClick.Add(this, &MenuManager::ClickRanking);
  view_.settings_button->OnClick.Add(this, &MenuManager::ClickSettings);
}

Routine MenuManager::Open() {
  LoadGamesGrid();
  co_await NextFrame();

  OrderGamesGrid();
  _crownRewarded();
  if (const auto& retos = RetosManager::Instance; retos && retos->_retoSuperado) {
    retos->RetoCompletado();
  }
  ads::direct::RemoveBanner();
  if (ratebanner && Prefs().GetInt(GameManager::kRatedKey) == 1) ratebanner->SetActive(false);
  co_await NextFrame();

  GameManager::Instance->action_ = GameAction::NONE;
  AudioManager::Instance->PlayMusic(m_menuMusicLoop);
  // The wait has no limit, but the grid is already ordered and on show by now.
  co_await Until(IsRemoteReady);

  // This destroys every tile of the first pass, so no pointer to one may be kept across this call.
  LoadGamesGrid();
  co_await NextFrame();

  OrderGamesGrid();
  RemoveAdsIfEarned();
  ActualizarJuegosPremiumCoronas();
}

void MenuManager::LoadGamesGrid() {
  Log("loadGrid");
  Object& grid = view_.grid->object();
  while (grid.ChildCount() > 0) grid.Children().back()->DestroyAtOnce();
  // The pointers must go along with their tiles. The loop above also removed the "more games"
  // tile, which is not in this list.
  MenuGameButtons_.clear();
  // Unseen until it has been ordered.
  grid.Get<CanvasGroup>()->SetShown(false);

  const SO_Game* favourite = FavouriteGame();
  for (const SO_Game* game : GameManager::Instance->gamesData) {
    GameButton& tile = grid.Child("Tile").Add<GameButton>();
    // The favourite is null before the first finished match, and then no tile gets its badge.
    tile.Init(*game, game == favourite);
    MenuGameButtons_.push_back(&tile);
  }
  grid.Child("MoreGames")
      .Add<TileFace>(Action{this, &MenuManager::MoreGame})
      .Show("menu/more_games", theme::kIndigo, "menu_more_games");
}

void MenuManager::OrderGamesGrid() {
  std::vector<std::string> names;
  // The names run parallel to MenuGameButtons_, so placed.tile is an index into both.
  for (const GameButton* tile : MenuGameButtons_) names.push_back(tile->Record().GameName);
  // However long the list is, "more games" ends the grid.
  const int last = std::max<int>(MenuGameButtons_.size(), 1) - 1;
  for (const OrderedTile& placed : MatchOrderOnce(GetGamesOrder(), names)) {
    // With 12 games the position is capped at 11, which leaves index 12 to "more games".
    MenuGameButtons_[placed.tile]->object().SetSiblingIndex(std::min(placed.position, last));
  }
  view_.grid->object().Get<CanvasGroup>()->SetShown(true);
  view_.grid->Play(0, true, {});
}

void MenuManager::RemoveAdsIfEarned() {
  if (CrownsHeld() < coronasToRemoveAds) return;
  // Ads that are already removed end the matter here, before the event is sent again.
  if (!AdsCentral::instance || AdsCentral::instance->IsAdRemoved()) return;
  if (const auto& launcher = FirebaseEventsLauncher::Instance) launcher->CrownUnlockAdsEvent();
  if (const auto& manager = Orvendel::AdsManager::Instance) manager->RemoveAds();
}

void MenuManager::ClickGame(const GameButton& tile) {
  // The choice is made: a second tile would start a second transition.
  view_.page->interactable = false;
  // The action runs after the ripple, when this call is long over, so it captures a pointer to the
  // record and does not depend on the tile.
  const SO_Game* game = &tile.Record();
  // The ripple needs the tile's place among its siblings, which ordering may have changed from its
  // place in MenuGameButtons_.
  view_.grid->Play(tile.object().SiblingIndex(), false,
                   {this, [game] { GameManager::Instance->GoToGame(*game); }});
}

void MenuManager::ShowMissingCrowns(int crowns) { view_.ShowMissingCrowns(crowns); }

void MenuManager::AnadirNumCoronas(int coronas) {
  // Stops a count-up that is still running and shows the full total, which also stands when there
  // is nothing to add.
  ActualizarNumCoronas();
  if (coronas <= 0) return;
  PlaySound(_crownSound);
  const int held = CrownsHeld();
  Label& txtCoronas = view_.crowns->Number();
  const auto show = [&txtCoronas, held, coronas](float progress) {
    // The crowns held already include the new ones, so the count climbs from held - coronas. With
    // 10 held and 4 new it starts at 6 and shows 8 halfway. Rounding up what is still to come
    // keeps the total back until the very end.
    const auto to_come = static_cast<int>(std::ceil((1 - progress) * static_cast<float>(coronas)));
    txtCoronas.SetNumber(held - to_come);
  };
  // Sets the starting number at once, so that the full total from above is not seen before the
  // tween's first step.
  show(0);
  count_up_ = tween::Progress(*this, _crownTime, show)
                  .Eased(Ease::Linear)
                  .OnComplete({view_.crowns, &PillCounter::Bump});
}

void MenuManager::ActualizarNumCoronas() {
  // A running count-up would write over the number at its next step.
  count_up_.Kill();
  view_.crowns->Number().SetNumber(CrownsHeld());
}

void MenuManager::ActualizarJuegosPremiumCoronas() {
  // The tiles stay as they are and only redraw, so their order and badges are kept.
  for (GameButton* tile : MenuGameButtons_) tile->UpdateVisual(false);
}

void MenuManager::ClickSettings() {
  OpenSettings();
  ReportButtonTap("settings", "home");
}

Routine MenuManager::SwitchSettings(bool open) {
  Shape& fade = *view_.fade;
  fade.object().SetActive(true);
  // The settings change only once the fade is opaque, so the switch itself is not seen. The fade
  // is active just for the transition.
  co_await tween::Fade(fade, 1, kFadeSeconds);
  if (open) {
    SettingsObj.Show();
  } else {
    SettingsObj.object().SetActive(false);
  }
  co_await tween::Fade(fade, 0, kFadeSeconds);
  fade.object().SetActive(false);
}

void MenuManager::ClickRanking() {
  ReportButtonTap("leaderboard", "home");
  ads::SkipOnReturn();
  ShowLeaderboardUI(GameManager::Instance->sRanking);
}

void MenuManager::ClickRate() { GameManager::Instance->PressRateButton(); }

void MenuManager::MoreGame() {
  PlayClick();
  GameManager::Instance->PressMoreGamesButton();
}

void MenuManager::ClickArcade() {
  // Without a CrownRushManager the tap does nothing.
  if (CrownRushManager::Instance) CrownRushManager::Instance->IniciarCrownRush();
}

void MenuManager::FirebaseButtonTap(std::string_view nameAndScreen) {
  // "play-home" reports the button "play" on the screen "home". Without a '-' the screen is left
  // empty, and parts after the second are ignored.
  const std::vector<std::string_view> parts = Split(nameAndScreen, '-');
  ReportButtonTap(std::string(parts[0]), parts.size() > 1 ? std::string(parts[1]) : "");
}

}  // namespace merivalo
