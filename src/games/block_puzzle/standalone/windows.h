#pragma once

#include <array>
#include <string>

#include "engine/core/object.h"

namespace merivalo {
class Animator;
class CanvasGroup;
class Label;
}  // namespace merivalo

// Windows for a scene that runs the game without the shell's frame; the end window stands in the
// game's own scene too, where nothing opens it. Such a scene supplies their looks and their
// animators' clips; a clip that hides a window ends in its Deactivate call.
namespace merivalo::block_puzzle {

// A window with the clips `name` + "Show" and `name` + "Hide". It responds between the two.
class AnimatedWindow : public Component {
 public:
  struct Frame {
    CanvasGroup& CG;
    Animator& animation_;
  };

 protected:
  AnimatedWindow(std::string name, Frame frame) : name_(std::move(name)), frame_(frame) {}

  void SetOpen(bool open);

 private:
  std::string name_;
  Frame frame_;
};

// One with a sound toggle, which is mirrored while the sound is off.
class SoundWindow : public AnimatedWindow {
 public:
  struct Parts {
    Frame frame;
    Object& audioRT;
    Object& buttonsRT;
  };

  void ClickYes() { SetAudio(true); }
  void ClickNo() { SetAudio(false); }
  void ClickToggle();
  void SetAudio(bool enable);

 protected:
  SoundWindow(std::string name, Parts parts)
      : AnimatedWindow(std::move(name), parts.frame), parts_(parts) {}

  void Open();

 private:
  void ShowSound();

  Parts parts_;
};

// The pause window. The tray stays locked until it has gone.
class Pause : public SoundWindow {
 public:
  explicit Pause(Parts parts) : SoundWindow("Pause", parts) {}

  void Initialize() { Open(); }
  void PressClosePauseWindow() { SetOpen(false); }
  void DeactivatePauseWindow();
};

// The menu's settings, with the app's version.
class Settings : public SoundWindow {
 public:
  Settings(Parts parts, Label& buildText) : SoundWindow("Settings", parts), buildText(buildText) {}

  void Initialize();
  void PressCloseSettingsWindow() { SetOpen(false); }
  void DeactivateSettingsWindow() { object().SetActive(false); }

 private:
  Label& buildText;
};

// The rating prompt. Either answer just closes it.
class RateWindow : public AnimatedWindow {
 public:
  explicit RateWindow(Frame frame) : AnimatedWindow("RateWindow", frame) {}

  void Initialize() { SetOpen(true); }
  void PressYesButton() { SetOpen(false); }
  void PressNoButton() { SetOpen(false); }
  void DeactivateRateWindow() { object().SetActive(false); }
};

// A match's score and the record. It plays "EndWindowShow" when its object is activated.
class EndWindow : public Component {
 public:
  struct Parts {
    Animator& animation_;
    Object& window_RT;
    CanvasGroup& curtainCG_;
    std::array<Object*, 4> stars;
    Animator& starsAnim_;
    Object& newRecordHeaderObjects_;
    Object& newrecordCrown_;
    Object& recordGO_;
    Label& currentScoreText_;
    Label& recordText_;
  };

  explicit EndWindow(Parts parts) : parts_(parts) {}

  void PlayStarsAnimation();
  void DeactivateEndWindow() { object().SetActive(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowResult();

  Parts parts_;
  std::array<Vec2, 4> star_origins_;
  bool isNewRecord_ = false;
};

}  // namespace merivalo::block_puzzle
