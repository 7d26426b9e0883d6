/*
 * Builds the hidden card that tells the player a full board is wrong and offers to correct it.
 * Activating the scene plays its entrance, which ends by opening the button; the game's
 * CanPressNextButton flag decides when a press counts.
 */
#include "games/words/sudoku/lose_overlay.h"

#include "engine/anim/animator.h"
#include "engine/input/pointer_area.h"
#include "games/words/common/animation_functions.h"
#include "games/words/common/panel_game.h"
#include "shell/kit/slab.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::sudoku {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kButtonHeight = 46;
constexpr float kPadding = 8;
const Clip kLoseClip = "sudoku/wrong";

// The button takes taps only while the game would answer them.
class CorrectButtonGate : public Component {
 public:
  CorrectButtonGate(const words::PanelGame& game, Button& button) : game_(game), button_(button) {}

 private:
  // Polled on each update, so the button closes again by itself once the game takes the flag down.
  void Update() override { button_.interactable = game_.CanPressNextButton; }

  const words::PanelGame& game_;
  Button& button_;
};

}  // namespace

Object& AddLoseScene(Object& parent, words::PanelGame& game, Action correct) {
  Object& scene = parent.Child("LoseScene").Stretch().Inactive();
  scene.Add<PointerArea>();
  Object& card = scene.Child("Card").Stretch();
  card.Add<Slab>(theme::kCream, 16.f, 4.f);
  AddText(card.Child("Text").Stretch({kPadding, 12, kButtonHeight + 2 * kPadding, 12}),
          "sudoku_wrong", theme::Paragraph(15, theme::kInk));
  auto& button = card.Child("Correct")
                     .DockBottom(kButtonHeight, {.right = 40, .bottom = kPadding + 4, .left = 40})
                     .Add<SlabButton>(ButtonLook{.face = theme::kCoral,
                                                 .text = "sudoku_correct",
                                                 .icon = "sudoku/erase",
                                                 .text_size = 16},
                                      std::move(correct));
  scene.Add<CorrectButtonGate>(game, button);

  auto& hooks = scene.Add<words::AnimationFunctions>(game, kLoseClip);
  // The captures refer to objects inside the scene, not to locals, so the clip still works after
  // this function returns. Each call sets the card back to 0.7 before it grows.
  const auto clip = [&card, &hooks] {
    // The order matters: the wrong digits are marked once the card has settled, and the button
    // opens last, so they cannot be cleared before they have been marked.
    return tween::Sequence(card)
        .AppendCallback({&hooks, &words::AnimationFunctions::PlaySound})
        .Append(tween::Scale(card.Scaled(0.7f), 1, kPopSeconds).Eased(Ease::OutBack))
        .AppendCallback({&hooks, &words::AnimationFunctions::MarkWrongNumbers})
        .AppendCallback({&hooks, &words::AnimationFunctions::ActivateNextButton});
  };
  PlayWhenActive(scene, clip);
  return scene;
}

}  // namespace merivalo::sudoku
