/*
 * Draws the gallows and switches between two displays: the parts that appear with mistakes and the
 * closing scene of a word. OnCreate builds all the parts once and keeps them in order of
 * appearance, so showing or hiding them later only toggles objects. The closing scenes are built
 * anew for each play under a separate object, which stays inactive until then. ResetLives returns
 * to the empty picture and must run before the next word, since a closing scene stays up until
 * then.
 */
#include "games/words/hangman/gallows_view.h"

#include "engine/anim/tween.h"
#include "engine/render/shape.h"
#include "games/words/hangman/scene_sounds.h"
#include "games/words/hangman/vignettes.h"
#include "shell/kit/slab.h"

namespace merivalo::hangman {
namespace {

constexpr float kPartSeconds = 0.3f;

}  // namespace

void GallowsView::OnCreate() {
  object().Sized(kSize);
  Object& parts = object().Child("Parts");
  // The ground, the post, the beam with its brace, the rope, and the man from head to feet.
  Object& hill = parts.Child("Hill").At(0, -72).Sized(236, 26);
  hill.Add<Slab>(kGrass, Shape::kRound, 4.f);
  Object& post = parts.Child("Post").At(-62, 6).Sized(12, 150);
  post.Add<Slab>(kWood, 4.f, 3.f);
  Object& beam = parts.Child("Beam").At(-12, 76).Sized(112, 12);
  beam.Add<Slab>(kWood, 4.f, 3.f);
  beam.Child("Brace").Add<Line>(kWood, 7.f, std::vector<Vec2>{{-50, -38}, {-22, -6}});
  parts.Child("Rope").Add<Line>(kRope, 4.f, std::vector<Vec2>{{30, 70}, {30, 44}});
  const Figure hanged = AddFigure(parts, {30, -10});
  // The array order is the order of appearance: hill first, legs last. The brace is a child of the
  // beam, so both show together as one part.
  hangmanParts = {&hill,       &post,        &beam,       parts.Find("Rope"),
                  hanged.head, hanged.torso, hanged.arms, hanged.legs};
  animationsObject = &object().Child("Animations").Inactive();
  sounds_ = &animationsObject->Add<HM_SonidosAnimaciones>();
  // Comes last because ShowOnly goes through every pointer in hangmanParts, which must be filled
  // by then.
  ResetLives();
}

void GallowsView::ResetLives() {
  ShowOnly(0);
  animationsObject->SetActive(false);
  animacion_ = -1;
}

void GallowsView::ShowPart(int index) {
  // An index outside 0 to 7 is ignored, so a mistake beyond the last part changes nothing.
  if (index < 0 || index >= kParts) return;
  Object& part = *hangmanParts[index];
  part.SetActive(true);
  tween::PopIn(part, kPartSeconds);
}

int GallowsView::PartsShown() const {
  int shown = 0;
  for (const Object* part : hangmanParts) shown += part->ActiveSelf() ? 1 : 0;
  return shown;
}

void GallowsView::ShowOnly(int parts) {
  // Shows the first `parts` entries and hides the rest: 0 hides everything, 1 leaves the hill
  // alone.
  for (int i = 0; i < kParts; ++i) hangmanParts[i]->SetActive(i < parts);
}

Object& GallowsView::Stage() {
  animationsObject->SetActive(false);
  // Clears the previous scene so that two never overlap. The sounds component sits on
  // animationsObject itself, not on a child, so it outlives this and sounds_ stays valid.
  for (Object* child : animationsObject->Children()) child->Destroy();
  animationsObject->SetActive(true);
  return animationsObject->Child("Stage");
}

void GallowsView::PlayWin(WinAnimations animation) {
  ShowOnly(1);
  animacion_ = animation;
  PlayWinScene(Stage(), animation, *sounds_);
}

void GallowsView::PlayFail(LoseAnimations animation) {
  // The fall uses no hill, so even that part is hidden; the piano scene keeps it as the ground to
  // stand on.
  ShowOnly(animation == Caida ? 0 : 1);
  animacion_ = animation;
  PlayFailScene(Stage(), animation, *sounds_);
}

}  // namespace merivalo::hangman
