/*
 * Runs the menu's doubler button as a chain of one-minute windows: a wait without a game, then one
 * drawn game after another. Start resumes the stored window or begins a wait, Update shows the
 * time left and draws again when it is over, and a tap leads to the game or to the panel that
 * explains the wait. GameData_ tells the two states apart and startDate times both. Each new
 * window is also written to the doubler store, from which the next Start picks it up.
 */
#include "shell/crowns/doubler_button.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/crowns/doubler_store.h"
#include "shell/kit/counters.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/sunburst.h"
#include "shell/kit/text.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kIconSize = 40;
constexpr float kTextLeft = kIconSize + 16;
constexpr float kPadding = PopUpWindow::kPadding;

// An empty number equals no game, so without a stored game nothing matches.
bool IsNumbered(const SO_Game* game, std::optional<int> number) {
  return static_cast<int>(game->Game) == number;
}

}  // namespace

void CrownGameDoublerButton::OnCreate() {
  cg = &object().Add<CanvasGroup>();
  cg->SetShown(false);
  BuildButton();
  BuildLockedPanel();
}

void CrownGameDoublerButton::BuildButton() {
  Object& face = object()
                     .Add<SlabButton>(ButtonLook{.face = theme::kViolet},
                                      Action{this, &CrownGameDoublerButton::ClickBoton})
                     .Face();
  Object& socket = face.Child("Socket").Anchor(anchor::kLeft).At(8, 0).Sized(kIconSize, kIconSize);
  socket.Add<Shape>(theme::kViolet.Darker(0.45f), 10.f);
  // The clock lies in the same socket as the game's picture, and is what remains when "reset"
  // scales the picture to nothing.
  socket.Child("Clock").Sized(24, 24).Add<Image>("icons/clock");
  Object& picture = socket.Child("Game").Stretch();
  gameImage = &picture.Add<GameIcon>();

  AddText(face.Child("Caption").Span({0, 0.48}, {1, 0.9}, {0, 4, 0, kTextLeft}), "crowns_doubler",
          theme::Bold(15, theme::kInk, Align::Left));
  Object& time = face.Child("Time").Span({0, 0.12}, {1, 0.48}, {0, 12, 0, kTextLeft});
  timerText = &time.Add<Label>("", theme::Bold(13, theme::kInk, Align::Left));
  timerFill = &time.Child("Fill")
                   .Span(anchor::kLeft, anchor::kRight, {-3, 0, -3, 43})
                   .Add<ProgressBar>(theme::kGold, theme::kViolet.Darker(0.45f));

  buttonAnim = &object().Add<Animator>();
  buttonAnim->Define("show_game", [&picture] { return tween::PopIn(picture, kPopSeconds); });
  // Takes effect at once and hands back an empty tween, as there is nothing to animate.
  buttonAnim->Define("reset", [&picture] {
    picture.Scaled(0);
    return Tween();
  });
}

void CrownGameDoublerButton::BuildLockedPanel() {
  lockedPanel = &windows_.Child("DoublerWait")
                     .Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, 372},
                                                  .title = "crowns_doubler_title"});
  Object& card = lockedPanel->Card();
  AddSunburst(card, 120).At(0, 72);
  card.Child("Crown").At(-24, 76).Sized(70, 59).Rotated(12).Add<Image>("kit/crown");
  card.Child("Crown").At(24, 72).Sized(70, 59).Rotated(-12).Add<Image>("kit/crown");
  timerText2 =
      &card.Child("Time").At(0, 8).Sized(160, 44).Add<Label>("", theme::Bold(32, theme::kInk));
  AddText(card.Child("Text").DockBottom(88, {0, kPadding, 82, kPadding}), "crowns_doubler_wait",
          theme::Paragraph(15, theme::kInk));
  lockedPanel->AddBottomRow("Close").Add<SlabButton>(
      ButtonLook{.text = "kit_ok"}, Action{this, &CrownGameDoublerButton::CloseTimeLockedPanel});
}

void CrownGameDoublerButton::Start() {
  cg->SetShown(true);
  // Read and cleared in one step, so only the first Start of a run forces a wait. Later ones go on
  // with the stored window.
  const bool new_run = std::exchange(GameManager::Instance->gameCrownStartCheck, false);
  const std::optional<DoublerWindow> stored = StoredDoublerWindow();
  if (new_run || !stored) {
    Log("DOUBLER - No hay nada");
    BeginWait();
    return;
  }

  // Must be set before Elapsed, which counts from it.
  startDate = stored->start;
  const float elapsed = Elapsed();
  // A window that ran out while the menu was away leads straight to a draw, whether it was a wait
  // or an offer. Exactly 60 seconds still counts as running.
  if (elapsed > bonusTimeDurationSeconds) {
    Log("DOUBLER - Ha pasado {}>{}", elapsed, bonusTimeDurationSeconds);
    GetRandomMiniGame();
  } else if (stored->offering) {
    Log("DOUBLER - Juego activo a pasado {}<={}", elapsed, bonusTimeDurationSeconds);
    SetupMiniGameImage();
  } else {
    Log("DOUBLER - Juego inactivo ha pasado {}<={}", elapsed, bonusTimeDurationSeconds);
    buttonAnim->Trigger("reset");
  }
}

void CrownGameDoublerButton::Update() {
  // The offer that a player has set out for stands until its game is there.
  if (LeavingScene()) return;

  // A clock that was set back would stretch the window without end.
  if (Elapsed() > bonusTimeDurationSeconds || Elapsed() < 0) GetRandomMiniGame();
  // A draw just above has set startDate anew, so this is then close to 60 again.
  const float remaining = bonusTimeDurationSeconds - Elapsed();
  const std::string text = FormatMinutes(static_cast<int>(remaining));
  timerText->SetText(text);
  timerText2->SetText(text);
  // In steps finer than a pixel of the bar: between them the screen rests, and the next frame is
  // asked for when the bar or the text next moves.
  constexpr float kFillSteps = 256;
  // With 30.5 seconds left, 30.5 / 60 * 256 = 130.1 rounds up to 131 steps. The bar next moves at
  // 130 steps, which is 30.469 seconds, so next_step is 0.031; next_second is 0.5, and the earlier
  // one decides.
  const float steps = std::ceil(remaining / bonusTimeDurationSeconds * kFillSteps);
  timerFill->value = steps / kFillSteps;
  const float next_step = remaining - (steps - 1) / kFillSteps * bonusTimeDurationSeconds;
  const float next_second = remaining - std::floor(remaining);
  // Rounding could push the difference a little below zero, so it is held at zero.
  Engine::Current().DueIn(std::max(0.f, std::min(next_step, next_second)));
}

float CrownGameDoublerButton::Elapsed() const {
  return std::chrono::duration<float>(CalendarNow() - startDate).count();
}

// Clears the game before anything else, so that a tap from here on opens the panel. The last
// game's number stays in the store, for the next draw to leave out.
void CrownGameDoublerButton::BeginWait() {
  GameData_ = nullptr;
  startDate = CalendarNow();
  StoreDoublerWait(startDate);
  buttonAnim->Trigger("reset");
}

void CrownGameDoublerButton::GetRandomMiniGame() {
  // The panel tells of a wait that is now over.
  CloseTimeLockedPanel();
  Log("DOUBLER - Se Acabo El Tiempo de espera ->{}", Elapsed());
  std::vector<const SO_Game*> candidates = GameManager::Instance->GetUnlockedGames();
  // With nothing to offer, another full wait begins and the draw is tried again after it.
  if (candidates.empty()) {
    BeginWait();
    return;
  }
  // Leaves out the last game, so that none comes twice in a row. A single candidate is kept even
  // if it was the last, or there would be nothing to pick from.
  if (candidates.size() > 1) {
    std::erase_if(candidates, [last = StoredDoublerGame()](const SO_Game* game) {
      return IsNumbered(game, last);
    });
  }
  // Comes before the store call, which reads the GameData_ that Offer sets.
  Offer(*Random().Pick(candidates));
  startDate = CalendarNow();
  StoreDoublerOffer(GameData_->Game, startDate);
}

// Brings a stored offer back without touching startDate, so it keeps the time it had left. A game
// that is no longer among the unlocked ones is replaced by a new draw with a full window.
void CrownGameDoublerButton::SetupMiniGameImage() {
  const int lastMinigame = StoredDoublerGame().value_or(0);
  for (const SO_Game* game : GameManager::Instance->GetUnlockedGames()) {
    if (IsNumbered(game, lastMinigame)) return Offer(*game);
  }
  // What is stored is no game that can be played.
  GetRandomMiniGame();
}

void CrownGameDoublerButton::Offer(const SO_Game& game) {
  GameData_ = &game;
  gameImage->Show(game);
  buttonAnim->Trigger("show_game");
}

// Without a game it opens the panel, as often as it is tapped. With one, _clicked lets only the
// first tap through, so that quick taps do not start the game twice.
void CrownGameDoublerButton::ClickBoton() {
  if (!GameData_) {
    lockedPanel->Show();
  } else if (!std::exchange(_clicked, true)) {
    GameManager::Instance->GoToGame(*GameData_);
  }
}

bool CrownGameDoublerButton::LockedPanelShown() const { return lockedPanel->Shown(); }

// Also called on each draw, when the panel is mostly closed already, so it hides only what is
// shown.
void CrownGameDoublerButton::CloseTimeLockedPanel() {
  if (LockedPanelShown()) lockedPanel->Hide();
}

}  // namespace merivalo
