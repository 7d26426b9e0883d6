#pragma once

#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/component.h"

namespace merivalo {
class Button;
}  // namespace merivalo

namespace merivalo::dominoes {

class DO_Game;

enum class DO_AfterInterstitial { RESTART, CONTINUE, MAIN_MENU };

// The scene's ways out and what it keeps across matches: the music, the theme, the interstitial
// before continue, restart and home, and the way home.
class DO_GameManager : public Component {
 public:
  static inline Ref<DO_GameManager> Instance;

  const std::vector<Clip> backMusics{"dominoes/music_garden", "dominoes/music_cafe",
                                     "dominoes/music_porch"};
  int backMusicIndex = 0;
  Ref<DO_Game> game_;
  int themeIndex_ = 0;

  // The store pages of the scene's own buttons, from the app's settings.
  std::string rateAndroid;
  std::string moreGamesAndroid;

  void SetLinks();
  void ADS_ShowBanner();
  void ADS_HideBanner();
  // Asks for the banner whatever the flag.
  void ADS_EnableBanner(bool enable);
  void PressMoreGames();
  void PressRate();
  // A dimmed button's texts are dimmed with it.
  static void SetButtonInteraction(Button& button, bool interactable);
  // A scene change of the scene's own: the screen fades out, and then the scene is loaded.
  void FadeToChangeScene(std::string scene);
  void ChangeSceneFromFade();
  void ADS_ShowInterstitial(DO_AfterInterstitial next);
  void PressHomeButton();

  // The track of the next new match, and the one after it.
  Clip NextMusic();

 private:
  void OnCreate() override;

  Object* changeSceneFade = nullptr;
  std::string nextScene_;
};

}  // namespace merivalo::dominoes
