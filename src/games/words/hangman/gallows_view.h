#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"

namespace merivalo::hangman {

class HM_SonidosAnimaciones;

// The little scene above the word: the gallows, which grows a part with each wrong key, and the
// scenes that end a word.
class GallowsView : public Component {
 public:
  static constexpr Vec2 kSize{240, 170};
  static constexpr int kParts = 8;

  enum WinAnimations { Hamaca, Baile, Selfie, Trofeo, FuegosArtificiales };
  enum LoseAnimations { Piano = 5, Caida };
  // How long the longest of those scenes runs before the word's result is told.
  static constexpr float kAnimationSeconds = 2.6f;

  // Every part hidden, and the scene too.
  void ResetLives();
  // Part `index`, counted from 0, in the order in which they appear.
  void ShowPart(int index);
  int PartsShown() const;

  // Both hide the parts that the scene does not use, then play it.
  void PlayWin(WinAnimations animation);
  void PlayFail(LoseAnimations animation);
  // The scene that is playing; -1 for none.
  int Playing() const { return animacion_; }

 private:
  void OnCreate() override;
  void ShowOnly(int parts);
  Object& Stage();

  std::array<Object*, kParts> hangmanParts{};
  Object* animationsObject = nullptr;
  HM_SonidosAnimaciones* sounds_ = nullptr;
  int animacion_ = -1;
};

}  // namespace merivalo::hangman
