#pragma once

#include "engine/audio/clip.h"
#include "engine/core/object.h"
#include "shell/kit/theme.h"

namespace merivalo {

class Graphic;
class Label;

// A result panel for a scene that ends without the shell's pop-up. It slides in when it is first
// activated, and keeps the scene's best score.
class EndGamePanel : public Component {
 public:
  struct Parts {
    // These two may be null.
    Object* _winParticles;
    Object* _winText;
    Object& _loseText;
    Object& _newScore;
    Graphic& _backgroundImage;
    Label& _scoreText;
    Color _loseColor = theme::kCoral;
    Clip _winAudio = "shell/win";
    Clip _loseAudio = "shell/lose";
    float _fadeInY = -800;
    float _time = 0.5f;
  };

  explicit EndGamePanel(Parts parts) : parts_(std::move(parts)) {}

  void Win();
  void Lose();
  void SetScore(int score);

 private:
  void Start() override;

  Parts parts_;
};

}  // namespace merivalo
