/*
 * Draws the curtain that covers a change of scene: Close dresses it for its destination and plays
 * the clip "In", and Open plays "Out", which ends by deactivating the object. OnCreate builds the
 * parts once and leaves the object inactive; the clips then animate those same parts every time.
 * Each closing therefore has to undo what the last "Out" left behind, such as a name and a loading
 * bar scaled to 0.
 */
#include "shell/root/transition_view.h"

#include "engine/anim/animator.h"
#include "engine/input/pointer_area.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "shell/kit/counters.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/text.h"
#include "shell/startup/waiting_art.h"

namespace merivalo {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPopSeconds = 0.55f;
constexpr float kHopSeconds = 0.4f;
constexpr int kHops = 3;
constexpr float kPictureHeight = 72;
constexpr float kNameHeight = -92;
constexpr float kNoticeHeight = -140;

}  // namespace

void TransitionView::OnCreate() {
  object().Stretch().Inactive().draw_order = theme::layer::kTransition;
  object().Add<PointerArea>();
  group_ = &object().Add<CanvasGroup>(0);
  object().Add<Gradient>(theme::kDusk, theme::kNight);
  object().Add<FloatingPieces>();
  BuildPicture();
  BuildNotices();

  _transitionAnim = &object().Add<Animator>(true);
  _transitionAnim->Define("In", [this] { return ClipIn(); });
  _transitionAnim->Define("Out", [this] { return ClipOut(); });
}

void TransitionView::BuildPicture() {
  picture_ = &object().Child("Picture").At(0, kPictureHeight);
  emblem_ = &picture_->Child("Emblem");
  emblem_->Add<Emblem>();
  Object& game = picture_->Child("Game");
  halo_ = &game.Add<Halo>();
  icon_ = &game.Child("Icon").Sized(148, 148).Add<GameIcon>();
  Object& name = object().Child("Name").At(0, kNameHeight).Sized(320, 44);
  name_ = &AddText(name, "kit_home", theme::Bold(30));
}

// The loading bar and the connection notice are placed at the same height, so they would overlap
// if both were active; ShowNotice switches between them.
void TransitionView::BuildNotices() {
  _loading = &object().Child("Loading").At(0, kNoticeHeight).Sized(168, 12);
  progress_ = &_loading->Add<ProgressBar>();
  _noConnection = &object().Child("NoConnection").At(0, kNoticeHeight).Sized(300, 44);
  AddText(*_noConnection, "shell_no_connection", theme::Paragraph(16, theme::kMist));
}

// Activates the given notice and deactivates the other. Null matches neither, so it hides both.
void TransitionView::ShowNotice(const Object* notice) {
  for (Object* group : {_loading, _noConnection}) group->SetActive(group == notice);
}

// Without a destination, the emblem and the title take the place of the game's icon and name. The
// icon is a child of the halo's object, so switching that object off hides both.
void TransitionView::Close(const SO_Game* destination) {
  emblem_->SetActive(!destination);
  halo_->object().SetActive(destination);
  if (destination) {
    icon_->Show(*destination);
    halo_->light = destination->color.Lighter(0.35f);
  }
  name_->SetId(destination ? destination->GameName : "merivalo_title");
  ShowLoading();
  object().SetActive(true);
  _transitionAnim->Trigger("In");
}

void TransitionView::Open() { _transitionAnim->Trigger("Out"); }

// Resets the icon, name, bar and progress, then lays everything on one timeline: curtain, progress
// and picture start at 0, the name at 0.3 s, when the curtain is fully in, and the hops at 0.55 s,
// when the picture has finished popping in.
Tween TransitionView::ClipIn() {
  Object& icon = icon_->object().At(0, 0);
  Object& name = name_->object().Scaled(0);
  _loading->Scaled(1);
  progress_->value = 0;
  // Each hop is two legs, up and back, so three hops are six legs of 0.4 s. They last 2.4 s and
  // leave the icon where it began.
  const Tween hops = tween::MoveY(icon, 14, kHopSeconds).Loops(2 * kHops, Loop::Yoyo);
  return tween::Sequence(*this)
      .Insert(0, tween::Fade(*group_, 1, kFadeSeconds))
      .Insert(0, tween::To(*progress_, progress_->value, 1, seconds_).Eased(Ease::InOutSine))
      .Insert(0, tween::PopIn(*picture_, kPopSeconds))
      .Insert(kFadeSeconds, tween::Scale(name, 1, kFadeSeconds).Eased(Ease::OutBack))
      .Insert(kPopSeconds, hops);
}

// The picture goes first, so that only the bare curtain is blended over the new scene.
Tween TransitionView::ClipOut() {
  // The clip has two steps of 0.15 s: picture, name and bar shrink together, then the curtain
  // fades, 0.3 s in all. The object is deactivated only after both, since doing so earlier would
  // cut the fade short.
  constexpr float kHalf = kFadeSeconds / 2;
  return tween::Sequence(*this)
      .Append(tween::Scale(*picture_, 0, kHalf).Eased(Ease::InQuad))
      .Join(tween::Scale(name_->object(), 0, kHalf).Eased(Ease::InQuad))
      .Join(tween::Scale(*_loading, 0, kHalf).Eased(Ease::InQuad))
      .Append(tween::Fade(*group_, 0, kHalf).Eased(Ease::Linear))
      .AppendCallback({this, [this] { object().SetActive(false); }});
}

}  // namespace merivalo
