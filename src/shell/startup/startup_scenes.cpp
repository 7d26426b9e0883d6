/*
 * Builds the three scenes that run before the menu out of shared parts: a backdrop with an emblem,
 * and tweens that pop objects in and out. The builders only create objects and wire them up;
 * timers, animators and managers then drive the changes of scene. In the splash, the advertisement
 * checker gets callbacks into the timer, so that it can hold the splash back. The times here are
 * matched to the waits in the splash's own classes, so change them together.
 */
#include "shell/startup/startup_scenes.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/render/label.h"
#include "engine/ui/layout.h"
#include "shell/ads/advertising.h"
#include "shell/kit/backdrop.h"
#include "shell/kit/slab.h"
#include "shell/kit/text.h"
#include "shell/popups/save_warning.h"
#include "shell/rating/rate_window.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/game_manager.h"
#include "shell/startup/intro.h"
#include "shell/startup/splash.h"
#include "shell/startup/waiting_art.h"

namespace merivalo {
namespace {

constexpr float kEmblemHeight = 72;
constexpr float kTitleHeight = -94;
constexpr float kPopSeconds = 0.4f;
constexpr std::array kAccents{theme::kCoral, theme::kOrange, theme::kGold,
                              theme::kGreen, theme::kSky,    theme::kViolet};

// All three scenes show the same picture, so that the changes between them go unseen.
Emblem& AddStage(Object& root) {
  AddBackdrop(root).Add<FloatingPieces>();
  return root.Child("Emblem").At(0, kEmblemHeight).Add<Emblem>();
}

Tween PopIn(Object& object) { return tween::PopIn(object, kPopSeconds); }
Tween PopOut(Object& object) { return tween::PopOut(object, kPopSeconds); }

// The app's name as a row of letter tiles.
Object& AddLetterTiles(Object& root) {
  Object& row = root.Child("Name").At(0, kTitleHeight - 10).Sized(336, 48);
  row.Add<HorizontalLayout>(3);
  for (const char letter : std::string_view("MERIVALO")) {
    // The count is read before this tile's place is added, so M has index 0 and takes coral. With
    // six accents, L at index 6 is coral again.
    const Color face = kAccents[row.ChildCount() % kAccents.size()];
    // The layout arranges the outer Place while the tweens move the Tile inside it, so the two do
    // not compete for one position.
    Object& tile = row.Child("Place").Sized(38, 46).Child("Tile").Stretch();
    tile.Add<Slab>(face, 10);
    tile.Child("Letter")
        .Stretch({.bottom = theme::kLip})
        .Add<Label>(std::string(1, letter), theme::Bold(26, theme::kInk));
  }
  return row;
}

// Adds to `clip` what `move` makes of each tile of `row`, one shortly after another.
Tween InTurn(Tween clip, float from, const Object& row, Tween (*move)(Object& tile)) {
  constexpr float kStaggerSeconds = 0.07f;
  for (const Object* place : row.Children()) {
    // Every child of the row must have a child of its own, as front() of an empty list is
    // undefined. For eight tiles the last clip starts 7 * 0.07 = 0.49 s after the first.
    clip.Insert(from, move(*place->Children().front()));
    from += kStaggerSeconds;
  }
  return clip;
}

// The second loop runs backwards, so the tile ends at the height where it began.
Tween Hop(Object& tile) { return tween::MoveY(tile, 14, 0.18f).Loops(2, Loop::Yoyo); }

Object& AddLoadingOverlay(Object& root) {
  Object& overlay = root.Child("Loading").Stretch();
  overlay.Child("Dots").At(0, kTitleHeight - 10).Add<HoppingDots>();
  AddText(overlay.Child("Caption").At(0, kTitleHeight - 44).Sized(300, 24), "shell_loading",
          theme::Plain(16, theme::kMist));
  return overlay;
}

Animator& AddIntro(Object& root, Object& emblem) {
  constexpr float kLineSeconds = 0.15f;
  constexpr float kLeaveAt = 1.6f;
  Object& intro = root.Child("Intro").Stretch();
  // The title, the subtitle and the count start at scale 0 and stay out of sight until the clip
  // pops them in.
  Object& title = intro.Child("Title").At(0, kTitleHeight).Sized(330, 60).Scaled(0);
  Object& subtitle = intro.Child("Subtitle").At(0, kTitleHeight - 42).Sized(330, 24).Scaled(0);
  intro.Add<TextsForIntro>(title.Add<Label>("", theme::Bold(48)),
                           subtitle.Add<Label>("", theme::Plain(17, theme::kMist)));
  Object& count = intro.Child("Count").At(0, kTitleHeight - 88).Sized(124, 44).Scaled(0);
  count.Add<Slab>(theme::kGold, 20);
  Object& number = count.Child("Number").Stretch({.bottom = theme::kLip});
  number.Add<Label>("", theme::Bold(22, theme::kInk));
  number.Add<GamesNumberText>();

  auto& events = intro.Add<AnimationFunctions>(kMenuScene);
  // The captured names refer to scene objects, so the clip may be built after this function has
  // returned; a local variable captured this way would dangle. The confetti goes off as the clip
  // is built, not at a time within it.
  return intro.Add<Animator>().Define("GoToMenu", [&] {
    Particles::PlayOnce(intro, {0, kEmblemHeight},
                        ParticleStyle::Confetti({kAccents.begin(), kAccents.end()}));
    const Tween clip = tween::Sequence(intro);
    float at = 0;
    // The lines pop in at 0, 0.15 and 0.3 s, so the last is full at 0.7 s. All leave together with
    // the emblem at 1.6 s, and the appended callback changes the scene once they are gone, at 2.0
    // s.
    for (Object* line : {&title, &subtitle, &count}) {
      clip.Insert(at, PopIn(*line)).Insert(kLeaveAt, PopOut(*line));
      at += kLineSeconds;
    }
    return clip.Insert(kLeaveAt, PopOut(emblem))
        .AppendCallback({&events, &AnimationFunctions::GoToScene});
  });
}

// Each makes its own object persistent.
void AddManagers(Object& root) {
  root.Child("GameManager").Add<GameManager>();
  root.Child("SceneLoader").Add<AddressableSceneLoader>();
}

}  // namespace

void BuildFirstScene(Object& root) {
  constexpr float kDropSeconds = 1.1f;
  constexpr float kGatherSeconds = 1.5f;
  Emblem& emblem = AddStage(root);
  // Both values default to 1, which shows the emblem whole in the later scenes; only this scene
  // starts from nothing.
  emblem.crown = emblem.pieces = 0;
  // The tweens take 1.1 + 1.5 = 2.6 s, within the 3 s that FirstTimeStamp waits by default, so the
  // emblem is complete when the scene changes. They are linear because Emblem::Draw does the
  // easing itself.
  tween::Sequence(emblem)
      .Append(tween::To(emblem, emblem.crown, 1, kDropSeconds).Eased(Ease::Linear))
      .Append(tween::To(emblem, emblem.pieces, 1, kGatherSeconds).Eased(Ease::Linear));
  root.Child("Timer").Add<FirstTimeStamp>();
}

void BuildSplashScene(Object& root) {
  // The last tile has popped in at 0.49 + 0.4 = 0.89 s, so the wave of hops does not overlap the
  // entrance.
  constexpr float kWaveAt = 1.3f;
  // Early, so that a launch without an advertisement spends its overlay within the splash's time.
  constexpr float kAdCheckAt = 0.4f;
  AddStage(root);
  Object& name = AddLetterTiles(root);

  Object& splash = root.Child("Splash");
  Animator& anim = splash.Add<Animator>();
  // The checker's callbacks need the timer and the events need the checker, hence this order of
  // creation.
  auto& timer = splash.Add<Ctrl_Splash2>(anim, kRootScene);
  Object& checker =
      AddAppOpenChecker(root, {&timer, &Ctrl_Splash2::Hold}, {&timer, &Ctrl_Splash2::Release});
  auto& events = splash.Add<SplashFunctions>("shell/splash", checker);
  anim.Define("enter", [&] {
    const Tween clip = InTurn(tween::Sequence(splash), 0, name, PopIn);
    return InTurn(clip, kWaveAt, name, Hop)
        .InsertCallback(0, {&events, &SplashFunctions::PlaySound})
        .InsertCallback(kAdCheckAt, {&events, &SplashFunctions::CheckAppOpenAd});
  });
  // The last tile is gone after 0.89 s, within the second that Ctrl_Splash2 waits between this
  // trigger and the load. A longer clip would be cut off.
  anim.Define("exit", [&] { return InTurn(tween::Sequence(splash), 0, name, PopOut); });
  anim.SetDefault("enter");
}

void BuildRootScene(Object& root) {
  AddManagers(root);
  CreateRateWindow();
  CreateSaveWarning();
  Object& emblem = AddStage(root).object();
  Animator& intro = AddIntro(root, emblem);
  root.Add<Ctrl_Loading>(AddLoadingOverlay(root), intro);
}

}  // namespace merivalo
