#pragma once

#include <optional>

#include "engine/core/component.h"
#include "shell/frame/end_game_view.h"

namespace merivalo {

class CanvasGroup;

// The window that ends every match: it shows the result, counts it for the game's badge, stores
// the crowns that it pays as it opens, and shows them arriving one by one. Games never make it
// themselves; see GameManager::ShowEndGamePanel.
class EndGamePopUp : public Component {
 public:
  explicit EndGamePopUp(EndGameTemplate look) : look_(look) {}

  EndGamePopUpType Type() const { return look_.type; }

  // Before its first frame. A `score` or `hiScore` below 0 hides that line.
  void SetScore(int score, int hiScore, bool newHiScore, TimesShown times = {});
  // One crown has arrived.
  void UpdateCrownText();

  void Home();
  void PlayAgain();
  void RewardedPlayAgain();

 private:
  void OnCreate() override;
  void Start() override;

  void ActualizeRecordForBadges(int score);
  void ShowChallenge();
  CanvasGroup& Counter();
  Routine Open();
  void Pay();
  void StoreSecondPayment();
  Routine PayAgainAndReplay();
  Routine Close(Action leave);
  void StoreAward();

  EndGameTemplate look_;
  std::optional<EndGameView> view_;
  int crownMatch = 0;
  int challenge_crowns_ = 0;
  // What the counter shows: the stored count, less the crowns still in the air.
  int shown_ = 0;
  bool paid_twice_ = false;
};

// In the active scene.
EndGamePopUp& CreateEndGamePopUp(EndGameTemplate look);

// Whether a match counts towards its game's badge.
bool IsGoodResult(MiniGames game, EndGamePopUpType type, int score);

}  // namespace merivalo
