/*
 * Presents an unlocked game behind a curtain that opens after a moment of suspense and closes
 * again before the window goes. SetGame fills in the icon and the name and calls Show, whose
 * sequence ends in OpenCurtain; Hide plays the way back and switches the panel off. Both keep
 * their sequence in motion_ and kill the one before, so that two never run against each other.
 * _shown and the group's interactable flag together tell an open window from a closing one.
 */
#include "shell/crowns/game_unlocked_pop_up.h"

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/shape.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/sunburst.h"
#include "shell/kit/text.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

constexpr float kStepSeconds = 0.25f;
// Before the curtain opens, and after it has begun to close.
constexpr float kSuspenseSeconds = 1;
constexpr float kCurtainSeconds = 0.6f;
// How much of its width an open curtain keeps.
constexpr float kGathered = 0.2f;

constexpr float kPadding = PopUpWindow::kPadding;
constexpr float kStageHeight = 200;
constexpr float kStageRadius = 18;

const Clip _showClip = "crowns/unlocked";

// Each curtain is 0.51 of the stage wide, so a closed pair overlaps by 0.02 of it and leaves no
// gap in the middle. The right one is mirrored.
Object& AddCurtain(Object& stage, Vec2 side) {
  Object& curtain = stage.Child("Curtain").Anchor(side).Sized(stage.Size() * Vec2{0.51, 1});
  curtain.Add<Image>("crowns/curtain").options = {.flip_x = side.x > 0, .keep_aspect = false};
  return curtain;
}

}  // namespace

void GameUnlockedPopUp::OnCreate() {
  if (Instance) {
    object().DestroyAtOnce();
    return;
  }
  Instance = this;
  // Only the panel is switched off. This component's own object stays active, so that Update can
  // still hear the key.
  _panel = &object().Stretch().Child("Panel").Inactive();
  PopUpWindow& window = _panel->Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, 356},
                                                            .title = "crowns_unlocked",
                                                            .layer = theme::layer::kWindow + 10});
  _group = &window.Group();
  // Starts at no size, from which Show scales it up.
  _window = &window.Card().Scaled(0);
  BuildStage();
  window.AddBottomRow("PlayNow").Add<SlabButton>(ButtonLook{.text = "crowns_play_now"},
                                                 Action{this, &GameUnlockedPopUp::PlayNow});
  window.AddCloseButton({this, &GameUnlockedPopUp::Close});
  confetti_ =
      &_window->Child("Confetti")
           .At(0, 60)
           .Sized(160, 10)
           .Add<Particles>(
               ParticleStyle::Confetti({theme::kGold, theme::kGreen, theme::kCoral, theme::kSky}),
               false);
}

void GameUnlockedPopUp::BuildStage() {
  Object& stage = _window->Child("Stage").DockTop(
      kStageHeight, {PopUpWindow::kTitleHeight, kPadding, 0, kPadding});
  stage.Add<Gradient>(theme::kDusk, theme::kNight, kStageRadius);
  // Cuts the rays and the curtains to the stage's rounded corners.
  stage.Add<Mask>(kStageRadius);
  AddSunburst(stage, 230).At(0, 10);
  _gameIcon = &stage.Child("Icon").At(0, 10).Sized(104, 104).Add<GameIcon>();
  Object& left = AddCurtain(stage, anchor::kLeft);
  Object& right = AddCurtain(stage, anchor::kRight);
  stage.Child("Valance").DockTop(28).Add<Image>("crowns/valance").options.keep_aspect = false;
  // In front of the curtain, so that the name is there from the start and the curtain reveals
  // only the icon.
  _gameName = &AddText(stage.Child("Name").DockBottom(34, {0, 32, 14, 32}), "crowns_unlocked",
                       theme::Bold(21));

  // Scales both curtains together to a share of their width. The captured references stand for the
  // objects themselves, so the animator may call this long after BuildStage has returned.
  const auto draw = [&stage, &left, &right](float width) {
    return tween::Sequence(stage)
        .Append(tween::Scale(left, {width, 1}, kCurtainSeconds).Eased(Ease::InOutCubic))
        .Join(tween::Scale(right, {width, 1}, kCurtainSeconds).Eased(Ease::InOutCubic));
  };
  _courtainsAnimator = &stage.Add<Animator>();
  // "In" gathers the curtains to a fifth of their width and so uncovers the icon; "Out" draws them
  // shut again.
  _courtainsAnimator->Define("In", [draw] { return draw(kGathered); });
  _courtainsAnimator->Define("Out", [draw] { return draw(1); });
}

void GameUnlockedPopUp::Update() {
  if (test && KeyPressed(Key::D)) SetGame(*test);
}

void GameUnlockedPopUp::SetGame(const SO_Game& game) {
  _game = &game;
  _gameIcon->Show(game);
  _gameName->SetId(game.GameName);
  Show();
}

void GameUnlockedPopUp::Show() {
  PlaySound(_showClip);
  _panel->SetActive(true);
  // Touches are kept from what lies behind right away, while OpenCurtain makes the buttons usable
  // only when the icon is revealed.
  _group->blocks_pointer = true;
  // A Hide still running would otherwise switch off the panel that was activated just now.
  motion_.Kill();
  // Fade and scaling take 0.25 seconds each, and the callback is set at 1 second from the start,
  // so the window stands with its curtain closed for half a second.
  motion_ = tween::Sequence(*this)
                .Append(tween::Fade(*_group, 1, kStepSeconds))
                .Append(tween::Scale(*_window, 1, kStepSeconds).Eased(Ease::OutBack))
                .InsertCallback(kSuspenseSeconds, {this, &GameUnlockedPopUp::OpenCurtain});
}

void GameUnlockedPopUp::OpenCurtain() {
  _shown = true;
  _group->interactable = true;
  _courtainsAnimator->Trigger("In");
  confetti_->Play();
}

// While it closes, _shown is still true but interactable is already false, and a further call in
// that state is dropped. Otherwise it would start the closing over.
void GameUnlockedPopUp::Hide() {
  // The back key is heard while it closes, too.
  if (_shown && !_group->interactable) return;
  _courtainsAnimator->Trigger("Out");
  _group->interactable = false;
  motion_.Kill();
  // The curtain needs 0.6 of the first second to close. The window has shrunk away at 1.25
  // seconds, where _shown falls, and the panel is switched off at 1.5, after the fade.
  motion_ = tween::Sequence(*this)
                .AppendInterval(kSuspenseSeconds)
                .Append(tween::PopOut(*_window, kStepSeconds))
                .AppendCallback({this, [this] { _shown = false; }})
                .Append(tween::Fade(*_group, 0, kStepSeconds))
                .OnComplete({this, [this] { _panel->SetActive(false); }});
}

void GameUnlockedPopUp::PlayNow() {
  // Show can be called without SetGame, and then there is no game to go to.
  if (!_game) return;
  if (FirebaseEventsLauncher::Instance) {
    FirebaseEventsLauncher::Instance->CurrentGame = _game->ToString();
  }
  ReportButtonTap(_game->ToString() + "_btn", "home");
  GameManager::Instance->GoToGame(*_game);
}

}  // namespace merivalo
