/*
 * Shows how a run ended on a pop-up card: a crown tally with either confetti or a timed offer of
 * another try. The `perder` flag picks the layout once in OnCreate, while Show resets the
 * countdown and the tally for each showing. Update drains the time bar and leaves for the menu at
 * zero. A retry passes through a rewarded advertisement to Retry, which hands control back to the
 * manager; the other ways out end in ClickMenuLose.
 */
#include "shell/rush/end_screen.h"

#include "engine/anim/particles.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/frame/ads.h"
#include "shell/kit/counters.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/sunburst.h"
#include "shell/kit/text.h"
#include "shell/popups/pop_ups_manager.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
namespace {

constexpr float kRetrySeconds = 0.6f;
// Below the rating prompt that the scheduler may put on top.
constexpr int kLayer = theme::layer::kPersistentWindow - 1;
constexpr float kPadding = PopUpWindow::kPadding;
constexpr float kWinHeight = 272;
constexpr float kLoseHeight = 340;

const Clip kWonClip = "rush/won";
const Clip kLostClip = "rush/lost";

// The picture that stands on the card's top edge.
Object& AddEmblem(Object& card) { return card.Child("Emblem").Pin(anchor::kTop); }

Label& AddTally(Object& card) {
  Object& box = card.Child("Tally").DockTop(76, {96, kPadding, 0, kPadding});
  Label& number = box.Add<StatBox>("rush_collected", theme::kPaleLilac).Value();
  number.style.size = 32;
  number.style.align = Align::Left;
  number.object().Span({0.5, 0.04}, {1, 0.66}, {.left = 2});
  box.Child("Crown").At(-24, -10).Sized(38, 32).Add<Image>("kit/crown");
  return number;
}

}  // namespace

void Ctrl_FinCrownRush::OnCreate() {
  // The lose card is 68 units taller, for the time bar and the second button.
  window_ = &object().Add<PopUpWindow>(WindowLook{
      .size = {theme::kWindowWidth, perder ? kLoseHeight : kWinHeight}, .layer = kLayer});
  Object& card = window_->Card().At(0, 0);
  AddText(card.Child("Title").DockTop(40, {48, kPadding, 0, kPadding}),
          perder ? "rush_lost" : "rush_won", theme::Bold(28, theme::kInk));
  txtCrowns = &AddTally(card);
  if (perder) {
    BuildLose(card);
  } else {
    BuildWin(card);
  }
}

void Ctrl_FinCrownRush::BuildWin(Object& card) {
  Object& emblem = AddEmblem(card).At(0, 8);
  AddSunburst(emblem, 140);
  emblem.Child("Crown").Sized(104, 88).Add<Image>("kit/crown");
  ParticleStyle confetti = ParticleStyle::Confetti(
      {theme::kGold, theme::kGreen, theme::kCoral, theme::kSky, theme::kViolet});
  // Superado has set the time scale to 0 by the time this screen opens, so confetti on game time
  // would hang still.
  confetti.real_time = true;
  // Behind the card, so that the result stays easy to read.
  Object& source = card.Parent()->Child("Confetti").At(0, 170).Sized(260, 10);
  source.SetSiblingIndex(0);
  source.Add<Particles>(confetti);
  window_->AddBottomRow("Close").Add<SlabButton>(ButtonLook{.text = "rush_collect"},
                                                 Action{this, &Ctrl_FinCrownRush::ClickNoThanks});
}

void Ctrl_FinCrownRush::BuildLose(Object& card) {
  AddEmblem(card).Sized(84, 84).Add<Image>("kit/sad_face");
  // The bar and try_again_ exist in this layout alone and stay null on the win screen.
  imgBarraTiempo = &card.Child("TimeLeft")
                        .DockTop(10, {184, kPadding, 0, kPadding})
                        .Add<ProgressBar>(theme::kOrange, theme::kLilac);
  try_again_ =
      &window_->AddBottomRow("Play", theme::kButtonHeight + theme::kGap)
           .Add<SlabButton>(
               ButtonLook{.face = theme::kGold, .text = "rush_try_again", .icon = "icons/ad"},
               Action{this, &Ctrl_FinCrownRush::ClickTryAgain});
  window_->AddBottomRow("Close").Add<SlabButton>(
      ButtonLook{.face = theme::kLilac, .text = "rush_collect_and_leave", .text_size = 16},
      Action{this, &Ctrl_FinCrownRush::ClickNoThanks});
}

void Ctrl_FinCrownRush::Show() {
  object().SetActive(true);
  // The same window serves each showing, so its group is hidden before Show brings it in again.
  window_->Group().SetShown(false);
  window_->Show();
  // Zero keeps Update idle on the win screen.
  tTryAgain = perder ? tTryAgainTotal : 0;
  ShowCrowns();
  PlaySoundAtOnce(perder ? kLostClip : kWonClip);
  if (PopUpsManager::Instance) {
    PopUpsManager::Instance->DebeSalirPopUp(PopUpsManager::eMomento::terminar_partida);
  }
}

void Ctrl_FinCrownRush::ShowCrowns() { txtCrowns->SetNumber(rush_.iCrowns); }

void Ctrl_FinCrownRush::Update() {
  // Also protects the win screen, which has no bar or button to update: its countdown is never
  // above 0.
  if (tTryAgain <= 0) return;
  // Asked again on each update, since an advertisement may become ready while the offer is open.
  try_again_->SetAvailable(ads::RewardedReady());
  // Real time, so the offer runs out at the same pace whatever the time scale.
  tTryAgain -= Time::RealDelta();
  // A share of the full time: with 12 of 30 s left the bar stands at 0.4.
  imgBarraTiempo->value = tTryAgain / tTryAgainTotal;
  if (tTryAgain <= 0) {
    ClickNoThanks();
    return;
  }
  // The offer closes on time even while the screen rests between two steps of its bar.
  Engine::Current().DueIn(tTryAgain);
}

void Ctrl_FinCrownRush::ClickTryAgain() {
  // The retry starts from the advertisement's callback, not from the press itself.
  ads::direct::ShowRewarded({this, [this] { StartRoutine(Retry()); }});
}

void Ctrl_FinCrownRush::ClickRewarded() {
  if (perder) ClickTryAgain();
}

Routine Ctrl_FinCrownRush::Retry() {
  // Stops the countdown first; otherwise Update could run out during the wait below and leave for
  // the menu.
  tTryAgain = 0;
  window_->Hide();
  // Gives the window 0.6 s to go before ReiniciarJuego deactivates this object and loads the game.
  co_await RealSeconds(kRetrySeconds);
  rush_.ReiniciarJuego();
}

// The run's crowns were stored as each one landed.
void Ctrl_FinCrownRush::ClickNoThanks() { ClickMenuLose(); }

void Ctrl_FinCrownRush::ClickMenuLose() {
  // The last game's win has stopped time, so it is set going again before the way to the menu.
  Time::SetScale(1);
  const Ref<AddressableSceneLoader> loader = AddressableSceneLoader::Instance;
  // A scene change already under way is not started twice, but the screen closes in either case.
  // The run itself ends later, when the manager sees the menu loaded.
  if (loader && !loader->Leaving()) loader->FadeToMenu();
  Hide();
}

}  // namespace merivalo
