#pragma once

#include "engine/audio/clip.h"
#include "engine/core/component.h"
#include "games/klondike/rules.h"
#include "games/klondike/windows.h"

namespace merivalo {
class MatchClock;
class SlabButton;
class StatBox;
}  // namespace merivalo

namespace merivalo::klondike {

class CardShirtManager;
class HintManager;
class StatisticsController;
class TableView;

// Runs the table: deals, the stock, the drops, the clock, the score and the moves, the game's own
// windows, and the hand-off of a won deal to the shell. A deal has no loss: the player deals again
// from the new game's window.
class GameManagerSolitaire : public Component {
 public:
  struct Parts {
    TableView& table;
    HintManager& hints;
    StatisticsController& statistics;
    CardShirtManager& shirts;
    MatchClock& clock;
    StatBox& time;
    StatBox& score;
    StatBox& steps;
    NewGameWindow newGame;
    SettingsWindow settings;
    RulesWindow rules;
    StatisticsWindow statisticsWindow;
    ExitWindow exit;
    WinWindow win;
  };

  static constexpr char kRecordKey[] = "Record_Solitaire";
  static constexpr char _bestScoreKey[] = "WinBestScore";
  static constexpr int kCongratulations = 5;

  static inline Ref<GameManagerSolitaire> Instance;

  GameManagerSolitaire(CardLogic& logic, Parts parts)
      : _cardLogic(logic), parts_(std::move(parts)) {}

  const CardLogic& Logic() const { return _cardLogic; }
  int TimeCount() const { return _timeCount; }
  int StepCount() const { return _stepCount; }
  int ScoreCount() const { return _scoreCount; }
  // Play goes on: started, not paused and not won.
  bool GameState() const { return _gameState && !won_; }
  bool Won() const { return won_; }
  // One of the game's own windows is up.
  bool WindowOpen() const;

  // Called by the table and the rules' steps.
  void InitMenuView();
  void CardMove();
  void AddScoreValue(int value);
  void PlayGameAudio(SoundType type);
  void HasWinGame();

  // The buttons.
  void OnClickPlayBtn();
  void OnClickModalRandom() { DealFromWindow(false); }
  void OnClickModalReplay() { DealFromWindow(true); }
  void OnClickModalClose();
  void OnClickWinNewGame();
  void OnClickSettingBtn();
  void OnClickSettingLayerCloseBtn();
  void OnClickSettingLayerRuleBtn();
  void OnClickRuleBackBtn();
  void OnClickStatisticBtn();
  void OnClickStatisticLayerCloseBtn();
  void OnClickExitBtn();
  void OnClickExitNoBtn();
  void OnClickExitYesBtn();
  void OnClickSoundSwitch();
  void OnClickHomeButton();
  void Hint();

  void ChangeRuleType(DeckRule rule) { _cardLogic.TempRule = rule; }
  // Switches on the new game's toggle of that rule.
  void InitRuleToggle(DeckRule rule);
  void StopGameTimer();
  void RestoreInitialState() { InitMenuView(); }
  void SetBestValuesToPrefs(int score);

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void InitializeGame();
  void Shuffle(bool replay);
  void DealFromWindow(bool replay);
  void ActionAfterEachStep();
  void OnClickPack();
  void OnDragEnd(int card, int pile);
  void OnDragReturned(int card, bool refused);
  void ComprobarRetos();
  void ShowCounters();
  void CloseWindow();

  CardLogic& _cardLogic;
  Parts parts_;
  int _timeCount = 0;
  int _stepCount = 0;
  int _scoreCount = 0;
  bool _soundEnable = true;
  bool _gameState = false;
  bool _initialized = false;
  // A deal is won once: steps after it do not win it again.
  bool won_ = false;
  // Active while a window is open that the back key closes.
  Object* back_closer_ = nullptr;
  Clip _cycleClip{"klondike/cycle"};
  Clip _winClip{"klondike/win"};
  Clip _cancelClip{"klondike/cancel"};
  Clip _rotateClip{"klondike/rotate"};
};

}  // namespace merivalo::klondike
