/*
 * Builds the ten keys in two rows of five and reports presses as values through OnKey, leaving
 * their meaning to the listener.
 */
#include "games/words/sudoku/keypad_view.h"

#include <string>

#include "engine/render/label.h"
#include "shell/kit/row.h"
#include "shell/kit/slab_button.h"

namespace merivalo::sudoku {
namespace {

constexpr int kPerRow = 5;
constexpr Color kDigitFace = theme::kCream;
constexpr Color kEraserFace = theme::kCoral;

}  // namespace

void Keypad::OnCreate() {
  // Indexed by key value, not by position, so that Key can look a button up directly.
  keys_.resize(kSide + 1);
  for (int row = 0; row < 2; ++row) {
    Object& strip = object().Child(row == 0 ? "Top" : "Bottom");
    row == 0 ? strip.DockTop(kKeyHeight) : strip.DockBottom(kKeyHeight);
    Object& keys = ShareWidth(strip);
    for (int column = 0; column < kPerRow; ++column) {
      // The top row gives 1 to 5 and the bottom one 6 to 9; the last key would be 10 and wraps to
      // 0, the eraser.
      const int value = (row * kPerRow + column + 1) % (kSide + 1);
      const bool eraser = value == Delete;
      // Silent, because the controller plays a different sound for digits and for the eraser.
      ButtonLook look{.face = eraser ? kEraserFace : kDigitFace, .radius = 12, .silent = true};
      if (eraser) look.icon = "sudoku/erase";
      Object& key = keys.Child(eraser ? "Delete" : "Key" + std::to_string(value));
      auto& button = key.Add<SlabButton>(look, Action{this, [this, value] { OnKey(value); }});
      if (!eraser) {
        button.Face().Child("Digit").Stretch().Add<Label>(std::to_string(value),
                                                          theme::Bold(24, theme::kIndigo));
      }
      keys_[value] = &button;
    }
  }
}

void Keypad::SetInteractable(bool interactable) {
  for (SlabButton* key : keys_) key->interactable = interactable;
}

}  // namespace merivalo::sudoku
