#pragma once

#include <string>

#include "engine/core/object.h"

// The ways out of a game's scene.
namespace merivalo {

struct SO_Game;

// The record of the game whose scene is loaded. Null for a scene that was not opened by its record.
const SO_Game* CurrentGame();

// The same game again, behind the transition.
void FadeToSameGame();

// Reports a tap on `button` of the active scene's screen.
void ReportSceneButtonTap(const std::string& button);

// What a game's own home button does: reports the tap, restores the time scale, removes the banner
// and loads the menu without the transition.
void GoHomeAtOnce();

// What a game's own replay button does: reports the tap, restores the time scale, asks for an
// interstitial and loads the scene again without the transition.
void ReplayAtOnce();
// The same for a game whose replay shows no interstitial: reports the tap and loads the scene
// again.
void ReplayWithoutInterstitial();

class HomeButton : public Component {
 public:
  void ClickHome() { GoHomeAtOnce(); }
};

// The back key in a game's scene: it closes the tutorial, or else leaves for the menu.
class BackButton : public Component {
 private:
  void Update() override;

  bool left_ = false;
};

// A bar of in-game actions for a scene that has panels of its own in place of the pause menu.
class TopMenu : public Component {
 public:
  TopMenu(Object* tutorial, Object* settings) : tutorial_(tutorial), settings_(settings) {}

  void GoMenu();
  void Replay();
  void OpenTutorial();
  void OpenSettilng();

 private:
  Ref<Object> tutorial_;
  Ref<Object> settings_;
};

}  // namespace merivalo
