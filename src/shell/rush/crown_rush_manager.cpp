/*
 * Runs shuffled games one after another and keeps the state that must outlive a scene change: the
 * current index, the run's crowns, the activo flag and a weak handle on the loaded game.
 * IniciarCrownRush opens the transition screen, whose play button calls IniciarJuego to load a
 * scene. The loaded game calls JoinCrownRush, and RevealGame uncovers it after a wait. Its result
 * then leads through Superado or Perder to the next game, the win screen or the lose screen.
 * Arrival in the menu passes on the crown count and resets the run.
 */
#include "shell/rush/crown_rush_manager.h"

#include "engine/core/calendar.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/theme.h"
#include "shell/layout/shuffle.h"
#include "shell/menu/menu_manager.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/catalogue.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "shell/rush/end_screen.h"
#include "shell/rush/get_ready.h"
#include "shell/rush/transition_screen.h"

namespace merivalo {
namespace {

constexpr std::string_view kCreatedKey = "ultimo_daily";
constexpr float kCoveredSeconds = 2;
// Counted from the moment the transition begins to fade, so it includes that fade.
constexpr float kGetReadySeconds = 2;

constexpr MiniGames kGames[] = {MiniGames::FOUR_IN_ROW, MiniGames::ONET,  MiniGames::WORD_SEARCH,
                                MiniGames::BLOCKS,      MiniGames::SNAKE, MiniGames::ARKANOID};

}  // namespace

void ICrownRushGame::SetCrownNumber(int iCrowns) {
  if (PauseMenu::instance) PauseMenu::instance->txtCoronas.SetNumber(iCrowns);
}

void CrownRushManager::OnCreate() {
  // A later copy builds no screens and does not subscribe, so the first one keeps the run.
  if (Instance) return;
  Instance = this;
  SeleccionarJuegos();

  using namespace std::chrono;
  const DateTime now = CalendarNow();
  SecurePrefs().SetString(kCreatedKey, FormatDateTime(now));
  // Minutes left until midnight, with the time of day rounded down: at 22:30:40 this is 1440 -
  // 1350 = 90.
  Log("minutos faltan {}", (days(1) - floor<minutes>(now - floor<days>(now))).count());

  goTransicion = &object().Child("RushTransition").Inactive().Add<Ctrl_CrownRushTransition>(*this);
  goWin = &object().Child("RushWin").Inactive().Add<Ctrl_FinCrownRush>(*this, false);
  goLose = &object().Child("RushLose").Inactive().Add<Ctrl_FinCrownRush>(*this, true);
  Scenes::OnLoaded().Add(this, &CrownRushManager::OnSceneLoaded);
}

// iJuego indexes this list, so a shuffle during a run would change which game comes next.
void CrownRushManager::SeleccionarJuegos() { IListExtensions::MyShuffle(lJuegos); }

void CrownRushManager::IniciarCrownRush() {
  if (activo || lJuegos.empty() || LeavingScene()) return;
  activo = true;
  goTransicion->ShowStart();
}

// Loads the scene of game iJuego, for the start button, the pause between games and a retry alike.
// After the last game iJuego equals the list's size, and the bound stops a read past the end.
void CrownRushManager::IniciarJuego() {
  // The back key may have set out for the menu in the meantime.
  if (!activo || iJuego >= std::ssize(lJuegos) || LeavingScene()) return;
  GameManager::Instance->GoToGame(*lJuegos[iJuego]);
}

void CrownRushManager::ReiniciarJuego() {
  Log("<<< ReiniciarJuego");
  // RevealGame takes a time scale of 0 as the sign to announce the game first. iJuego is left
  // alone, so the same game loads again.
  Time::SetScale(0);
  goLose->Hide();
  IniciarJuego();
}

void CrownRushManager::JuegoCargado() {
  if (!activo) return;
  decided_ = false;
  // Ends a reveal that may still be waiting, so that two never compete for the time scale.
  StopAllRoutines();
  StartRoutine(RevealGame());
}

Routine CrownRushManager::RevealGame() {
  // Must be read before the next step sets the scale to 0, or the first game would count as frozen
  // too.
  const bool frozen = Time::Scale() == 0;
  // The first game is not frozen, but must not play on where nobody can see it.
  if (goTransicion->Shown()) Time::SetScale(0);
  co_await RealSeconds(kCoveredSeconds);

  OcultarBetween();
  if (PauseMenu::instance) PauseMenu::instance->goArcadeMode.SetActive(true);
  ShowCrowns();
  if (frozen) {
    // A game that stands still without a word would seem to hang. Its sign follows the
    // transition's once that has faded, so that only one is ever seen.
    const float covered = std::min(Ctrl_CrownRushTransition::kLeaveSeconds, kGetReadySeconds);
    // With a 0.4 s fade the sign stands for the remaining 1.6 s, and play begins 2 + 2 = 4 s after
    // loading. The waits use real time because game time stands still.
    co_await RealSeconds(covered);
    const Ref<Object> sign = AddGetReady(Scenes::Root());
    sign->draw_order = theme::layer::kWindow - 1;
    co_await RealSeconds(kGetReadySeconds - covered);
    // The sign belongs to the scene, which may have gone during the wait; the Ref is then empty.
    if (sign) sign->Destroy();
  }
  Time::SetScale(1);
}

// On a retry the transition is not shown, and neither call starts a fade.
void CrownRushManager::OcultarBetween() {
  if (iJuego == 0) {
    goTransicion->ClickBack();
  } else {
    goTransicion->OcultarBetween();
  }
}

// Stored as the counter shows it, in that frame's commit, so that no crown on the screen is lost.
void CrownRushManager::AddCrown(int iCuantos) {
  if (!activo || iCuantos < 1) return;
  iCrowns += iCuantos;
  AddCrowns(iCuantos);
  ShowCrowns();
}

void CrownRushManager::ShowCrowns() {
  // The handle gives null once the game's component is gone. A crown can land with an end screen
  // already open, so both tallies are refreshed as well.
  if (ICrownRushGame* game = gameAct.Get()) game->SetCrownNumber(iCrowns);
  goWin->ShowCrowns();
  goLose->ShowCrowns();
}

// A game plays on behind the transition that leaves it, but no longer for the run.
bool CrownRushManager::TakeResult() {
  if (!activo || decided_ || LeavingScene()) return false;
  // Cleared again by JuegoCargado, which lets the next game, or the same one on a retry, report.
  decided_ = true;
  return true;
}

void CrownRushManager::Superado() {
  if (!TakeResult()) return;
  // A reveal still under way would set the time scale back to 1.
  StopAllRoutines();
  Time::SetScale(0);
  // With three games, finishing index 1 gives 2 < 3 and the screen between games; finishing index
  // 2 gives 3 < 3, which is false, and the run is won.
  if (iJuego + 1 < std::ssize(lJuegos)) {
    goTransicion->JuegoSuperado(iJuego);
  } else {
    CrownRushTerminado();
  }
  // Raised after the screen has been told the finished index, and well before its delayed call to
  // IniciarJuego reads the new one.
  ++iJuego;
}

void CrownRushManager::CrownRushTerminado() {
  goTransicion->Hide();
  goWin->Show();
}

void CrownRushManager::Perder() {
  if (TakeResult()) goLose->Show();
}

void CrownRushManager::BackOut() {
  if (!activo || LeavingScene()) return;
  EndRun();
  goTransicion->ClickBack();
}

void CrownRushManager::OnSceneLoaded(const std::string& scene) {
  if (scene != kMenuScene) return;
  // Copied first, since EndRun sets iCrowns to 0.
  const int earned = iCrowns;
  EndRun();
  goTransicion->Hide();
  if (MenuManager::instance) MenuManager::instance->AnadirNumCoronas(earned);
}

// Keeps the order of lJuegos. The time scale returns to 1 because a result or a dropped reveal may
// have left it at 0.
void CrownRushManager::EndRun() {
  activo = decided_ = false;
  iJuego = iCrowns = 0;
  gameAct = {};
  StopAllRoutines();
  goWin->Hide();
  goLose->Hide();
  Time::SetScale(1);
}

std::vector<const SO_Game*> CrownRushGames() {
  std::vector<const SO_Game*> games;
  for (const MiniGames game : kGames) {
    // A game that the catalogue lacks is left out, so the list can be shorter than kGames, or
    // empty.
    if (const SO_Game* record = Engine::Get<Catalogue>().Find(game)) games.push_back(record);
  }
  return games;
}

bool InCrownRush() { return CrownRushManager::Instance && CrownRushManager::Instance->activo; }

bool JoinCrownRush(CrownRushGameRef game) {
  if (!InCrownRush()) return false;
  // Stored before the reveal starts, because ShowCrowns reaches the game's counter through this
  // handle.
  CrownRushManager::Instance->gameAct = std::move(game);
  CrownRushManager::Instance->JuegoCargado();
  return true;
}

void CollectCrown(const Object& source) {
  if (!PauseMenu::instance) return;
  PauseMenu::instance->MostrarCoronaGanadaInGame(Camera::WorldToScreen(source.WorldPosition()));
}

}  // namespace merivalo
