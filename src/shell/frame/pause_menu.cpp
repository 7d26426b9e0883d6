/*
 * Holds a match still while its menu or tutorial is open, then hands control back to the game.
 * Start schedules CheckFirstPlay, which either leaves the tutorial open or closes it at once to
 * run the start action. Show and Hide move the panel, and their delayed callbacks finish the
 * change of state. Resume is reached from Hide's callback or, when a tutorial was open, from
 * TutorialClosed.
 */
#include "shell/frame/pause_menu.h"

#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/core/match_hold.h"
#include "engine/core/scenes.h"
#include "engine/render/image.h"
#include "engine/ui/layout.h"
#include "shell/frame/generic_tutorial.h"
#include "shell/frame/keep_playing_rewarded_panel.h"
#include "shell/frame/navigation.h"
#include "shell/kit/counters.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
namespace {

constexpr float kFirstPlayDelay = 0.1f;
constexpr float kOpenSeconds = 0.5f;
// Hide switches the panel off after this long, so the "Out" animation has to fit: 0.3 s for the
// card and 0.7 s for the dimming.
constexpr float kCloseSeconds = 1;
constexpr float kCrownFlightSeconds = 1;
constexpr float kCrownJumpHeight = 60;

// A game that has no tile has no record; its flag goes by its scene's name.
std::string SeenKeyOf(std::string_view name) {
  // "Dice" gives "dice_tutorial". A change to this form would lose the flags already stored.
  std::string key(name);
  for (char& letter : key) letter = static_cast<char>(std::tolower(letter));
  return key + "_tutorial";
}

}  // namespace

Wait UntilUnpaused() {
  // With no menu instance MatchPaused is false, so the wait ends at once.
  return Until([] { return !PauseMenu::MatchPaused(); });
}

std::string TutorialSeenKey(MiniGames game) { return SeenKeyOf(NameOf(game)); }

PauseMenu::PauseMenu(GenericTutorial* tutorial, PillCounter& rush_crowns)
    : goArcadeMode(rush_crowns.object()),
      txtCoronas(rush_crowns.Number()),
      _tutorial(tutorial),
      goCoronasRush(rush_crowns) {}

void PauseMenu::OnCreate() {
  SetMatchHold(&PauseMenu::MatchPaused);
  instance = this;
  BuildPanel();
}

void PauseMenu::BuildPanel() {
  constexpr float kPadding = PopUpWindow::kPadding;
  _panel = &object().Stretch().Child("Panel");
  const auto& window = _panel->Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth - 20, 328}, .title = "frame_paused"});
  CanvasGroup& whole = window.Group();
  Object& card = window.Card();
  whole.SetTouchable(true);
  // The card has a group apart from the whole window's: its buttons become touchable when the
  // opening is over and stop as soon as Hide begins.
  _window = &card.Add<CanvasGroup>();
  _window->SetTouchable(false);

  Object& column =
      card.Child("Buttons").Stretch({PopUpWindow::kTitleHeight, kPadding, kPadding + 4, kPadding});
  column.Add<VerticalLayout>(
      LayoutOptions{.spacing = theme::kGap, .expand_width = true, .expand_height = true});
  const auto add = [&](const char* name, ButtonLook look, void (PauseMenu::*press)()) {
    return &column.Child(name).Add<SlabButton>(std::move(look), Action{this, press});
  };
  add("Resume", {theme::kGreen, "kit_continue", "icons/play"}, &PauseMenu::Hide);
  add("Replay", {theme::kGold, "frame_restart", "icons/replay"}, &PauseMenu::Replay);
  add("Tutorial", {theme::kSky, "frame_how_to_play", "icons/help"}, &PauseMenu::Tutorial)
      ->SetAvailable(_tutorial != nullptr);
  add("Home", {theme::kLilac, "kit_home", "icons/home"}, &PauseMenu::Menu);

  _anim = &object().Add<Animator>(true);
  _anim->Define("In", [&whole, &card] {
    return tween::Sequence(card)
        .Append(tween::Scale(card.Scaled(0.6f), 1, 0.4f).Eased(Ease::OutBack))
        .Join(tween::Fade(whole, 1, 0.2f));
  });
  // The card goes first and the dimming lifts slowly, so that the player can find their place.
  _anim->Define("Out", [&whole, &card] {
    return tween::Sequence(card)
        .Append(tween::PopOut(card, 0.3f))
        .Append(tween::Fade(whole, 0, kCloseSeconds - 0.3f));
  });
  _panel->SetActive(false);
}

void PauseMenu::OnEnable() {
  // Tied to being enabled, so a menu that has been switched off is not told of the tutorial's
  // closing.
  if (_tutorial) _tutorial->OnTutorialClosed.Add(this, &PauseMenu::TutorialClosed);
}

void PauseMenu::OnDisable() {
  if (_tutorial) _tutorial->OnTutorialClosed.Remove(this);
}

void PauseMenu::Start() {
  Invoke(RealSeconds(kFirstPlayDelay), [this] { CheckFirstPlay(); });
}

void PauseMenu::CheckFirstPlay() {
  // Set even without a tutorial, because Show refuses to open until then.
  first_play_checked_ = true;
  _game = CurrentGame();
  if (!_tutorial) return;
  const std::string key = _game ? TutorialSeenKey(_game->Game) : SeenKeyOf(Scenes::ActiveName());
  // Closing a tutorial that was already seen runs the start action, so both paths start the game
  // through the same code.
  if (!_tutorial->ShowOnce(key)) return _tutorial->CerrarTutorial();
  // Hide's callback reads this a second later; without it the match would resume behind the
  // tutorial.
  _tutorialOpen = true;
  Hide();
}

void PauseMenu::SetTutorialActions(Action start, bool resetsStart) {
  _tutorialResets = resetsStart;
  // Kept twice, because the tutorial gives up its copy as it closes; Tutorial() refills it from
  // `_tutorialStart` when `resetsStart` was given.
  if (start && _tutorial) _tutorial->_startMethod = _tutorialStart = std::move(start);
}

void PauseMenu::SetPauseActions(Action pause, Action unpause) {
  if (pause) _pause = std::move(pause);
  if (unpause) _unpause = std::move(unpause);
}

void PauseMenu::SetRunningFlag(const Component& game, bool& running) {
  // `running` is captured by reference, so it must live as long as these actions can be called.
  SetPauseActions({&game, [&running] { running = false; }},
                  {&game, [&running] { running = true; }});
}

void PauseMenu::Show() {
  // Before the check, the start action would set the game running behind the panel.
  if (!first_play_checked_ || !Running()) return;
  const auto* keep_playing = Scenes::FindComponent<KeepPlayingRewardedPanel>();
  if (keep_playing && keep_playing->IsShown()) return;

  _panel->SetActive(true);
  // Raised before the game's action runs, so that MatchPaused is already true inside it.
  paused_ = true;
  _pause();
  // Hide does nothing until this clears, so that closing cannot overlap the opening.
  _showing = true;
  _anim->Trigger("In");
  Invoke(RealSeconds(kOpenSeconds), [this] {
    _window->SetTouchable(true);
    _showing = false;
  });
}

void PauseMenu::Hide() {
  if (_showing) return;
  _showing = true;
  _window->SetTouchable(false);
  _anim->Trigger("Out");
  Invoke(RealSeconds(kCloseSeconds), [this] {
    _panel->SetActive(false);
    _showing = false;
    if (!_tutorialOpen) Resume();
  });
}

// The end of a match deactivates this object, and a finished game must not resume.
void PauseMenu::Resume() {
  // Lowered even when the object is inactive, so the hold ends although the game's action is
  // skipped.
  paused_ = false;
  if (object().Active()) _unpause();
}

void PauseMenu::Menu() {
  AddressableSceneLoader::Instance->FadeToMenu();
  Hide();
}

void PauseMenu::Replay() {
  FadeToSameGame();
  Hide();
}

void PauseMenu::Tutorial() {
  if (!_tutorial || _tutorialOpen) return;
  _tutorialOpen = true;
  if (_tutorialResets) _tutorial->_startMethod = _tutorialStart;
  _tutorial->ShowTutorial();
  Hide();
}

void PauseMenu::TutorialClosed() {
  // A close while the flag is down, as in CheckFirstPlay for a tutorial already seen, resumes
  // nothing.
  if (std::exchange(_tutorialOpen, false)) Resume();
}

void PauseMenu::MostrarCoronaGanadaInGame(Vec2 vPos) {
  Object& crown = object().Child("WonCrown").Sized(8, 8).Scaled(5);
  crown.Add<Image>("kit/crown");
  crown.SetWorldPosition(Camera::ScreenToWorld(vPos));
  tween::Jump(crown, goCoronasRush.Icon().WorldPosition(), kCrownJumpHeight, 1, kCrownFlightSeconds)
      .RealTime();
  // Waits as long as the jump lasts, so the crown disappears and is counted as it lands.
  Invoke(RealSeconds(kCrownFlightSeconds), [this, &crown] {
    crown.Destroy();
    goCoronasRush.Bump();
    if (CrownRushManager::Instance) CrownRushManager::Instance->AddCrown(1);
  });
}

}  // namespace merivalo
