#pragma once

#include <string>

#include "engine/audio/clip.h"
#include "engine/core/object.h"
#include "shell/startup/startup_scenes.h"

// The timers and animation events of the first two scenes.
namespace merivalo {

class Animator;
class AudioSource;

// Leaves the first scene after a while.
class FirstTimeStamp : public Component {
 public:
  std::string _sceneName{kSplashScene};
  float _changeTime = 3;

 private:
  void Start() override;
};

// Lets the splash play, sends it off with the trigger "exit", and loads the next scene.
class Ctrl_Splash2 : public Component {
 public:
  Ctrl_Splash2(Animator& splash, std::string_view next_scene) : anim(splash), sEscena(next_scene) {}

  // While it is held, the splash does not leave.
  void Hold() { held_ = true; }
  void Release() { held_ = false; }

 private:
  void Start() override { StartRoutine(Run()); }
  Routine Run();

  Animator& anim;
  std::string sEscena;
  bool held_ = false;
};

// What the splash's animation may call at its key frames.
class SplashFunctions : public Component {
 public:
  SplashFunctions(Clip jingle, Object& app_open_checker)
      : sound(std::move(jingle)), m_AppOpenAddChecker(app_open_checker) {}

  void PlaySound();
  void StopSound();
  void CheckAppOpenAd() { m_AppOpenAddChecker.SetActive(true); }
  void GoToScene();

  std::string sceneToGo{kRootScene};

 private:
  void OnCreate() override;

  Clip sound;
  Object& m_AppOpenAddChecker;
  AudioSource* source_ = nullptr;
};

// Loads a scene in the background.
class LoadingScene : public Component {
 public:
  explicit LoadingScene(std::string scene) : targetSceneName(std::move(scene)) {}

 private:
  void Start() override;

  std::string targetSceneName;
};

}  // namespace merivalo
