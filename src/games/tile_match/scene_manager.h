#pragma once

#include <string>

#include "engine/audio/clip.h"
#include "engine/core/component.h"

namespace merivalo {
class Button;
}

namespace merivalo::tile_match {

class ON_Game;

enum class ON_PopUps { None, Rate };

// What the scene keeps around its game: the sounds, the best time and the number of free clues. A
// second one destroys its object.
class ON_GameManager : public Component {
 public:
  static inline Ref<ON_GameManager> Instance;

  // Free clues in each game.
  static constexpr int freeUses = 1;

  const Clip backMusic{"shell/game_music"};
  const Clip playSoundClip{"tile_match/deal"};
  const Clip selectPieceClip{"tile_match/select"};
  const Clip pairConnectedClip{"tile_match/pair"};
  const Clip clueClip{"tile_match/clue"};
  const Clip noMoreMovesClip{"tile_match/no_moves"};
  const Clip winClip{"tile_match/cleared"};

  Ref<ON_Game> game_;
  bool gotBestTime_ = false;
  float bestTime_ = 0;

  ON_PopUps activePopUp_ = ON_PopUps::None;
  Ref<Object> PopupRate;
  std::string nextScene_;

  // Stores `seconds` if it is the best time so far, and tells whether it is.
  bool SubmitTime(float seconds);
  void GrantReward();
  // Only reports the tap and the end of the game.
  void PressHomeButton();
  void ChangeSceneFromFade();
  // Also dims the texts directly on the button.
  static void SetButtonInteraction(Button& button, bool setInteractable);

 private:
  void OnCreate() override;
  void LoadBestTime();
};

}  // namespace merivalo::tile_match
