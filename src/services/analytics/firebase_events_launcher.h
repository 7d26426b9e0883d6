#pragma once

#include <string>

#include "engine/core/component.h"

namespace merivalo {

// The result codes of the "end_game" event. They are not those of EndGamePopUpType.
namespace game_result {
inline constexpr int kWin = 0, kLose = 1, kDraw = 2, kAbandon = 3;
}  // namespace game_result

// The named analytics events of the shell and the games. Its object is persistent.
class FirebaseEventsLauncher : public Component {
 public:
  static inline Ref<FirebaseEventsLauncher> Instance;

  // The game that the events refer to.
  std::string CurrentGame;

  void ButtonTapEvent(const std::string& name, const std::string& screen);
  void StartGame(const std::string& name);
  void EndGame(int result);
  void GetCrown();
  void ChallengeBtn(const std::string& challengeName);
  void ChallengeAchieved(const std::string& challengeName, int consecutive);
  void ChangeChallenge(const std::string& challengeName, int changedIdx);
  void GameButtonMenuEvent(int order);
  void CrownUnlockAdsEvent();
  void RewardedAd();
  void AdClick();

 private:
  void OnCreate() override;

  float _timeStamp = 0;
};

// The two commonest events; they are skipped while there is no launcher.
void ReportButtonTap(const std::string& name, const std::string& screen);
void ReportEndGame(int result);

}  // namespace merivalo
