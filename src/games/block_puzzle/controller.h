#pragma once

#include <vector>

#include "games/block_puzzle/no_more_moves.h"
#include "shell/audio/manual_sound.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
class AidButton;
class GenericTutorial;
}  // namespace merivalo

namespace merivalo::block_puzzle {

class Board;
class DraggablePiece;
class DraggablePieceManager;
class DraggingPieceContainer;
class GameOverLightning;
class PointsEffect;
class Square;

enum class GameOverMode { NO_MORE_MOVES, LIGHTNING };

// Runs a match: the turn after each drag, the score, the lightnings, and the end, which is in
// controller_ending.cpp. Its object is the play area. A second one destroys its object.
class Game : public Component, public ICrownRushGame {
 public:
  static inline Ref<Game> Instance;

  // Holds 1, or nothing, while the free clear is unspent. The U+FFFD in it is part of the key.
  static constexpr char PP_REWARDEDSLEFT[] = "iombngf78al\uFFFDhifpwna8mx";
  static constexpr int iPuntosCrownRush = 10;
  static constexpr float kStoneCountdownSeconds = 2;

  struct Parts {
    Board& board;
    DraggablePieceManager& tray;
    CanvasGroup& tray_group;
    DraggingPieceContainer& drag;
    PointsEffect& score_counter;
    Label& record_text;
    // The parent of the points and the combo texts.
    Object& effects;
    AidButton& clear_button;
    NoMoreMoves& pop_up;
    GameOverLightning& bolts;
    Object& replay_fade;
    GenericTutorial& tutorial;
    // The match's own end window, which the shell's end pop-up stands in for; hidden at each match.
    Object* end_window = nullptr;
  };

  explicit Game(Parts parts) : parts_(parts) {}

  int Score() const { return score_; }
  bool NewRecordAchieved() const { return newRecordAchieved_; }
  bool MatchEnded() const { return matchEnded_; }
  bool IsInteractable() const { return isInteractable; }
  bool InRush() const { return modoCrownRush; }

  // The match.
  void InitGame();
  void ResetBoardAndPieces();
  // Locks or unlocks the tray.
  void SetInteractable(bool interactable);
  // The drag of a tray piece: lifted, dropped on the board where it fits, or sent back to the
  // tray and home there.
  void PickUp(DraggablePiece& piece);
  void Release(DraggablePiece& piece);
  void SendBack();
  void Returned();
  void SetSquareWorldCorners();
  void PlacePointsEffect(Vec2 worldPosition, int scoreInc);
  void PlaceTextEffect(int lineAmount);

  // After every refill: it may plant a lightning.
  void SetLightning();
  // Returns the lightnings that have run out.
  std::vector<Square*> DecreaseLightningCountdowns();
  void RemoveAllLightnings();

  // The end.
  void ExplodeLightning(Square& square);
  void GameOver(GameOverMode mode);
  void GameOverMessage(GameOverMode mode, bool withRewarded);
  void EnableGameOverMessage(bool enable, NoMoreMovesMode mode);
  void StartCountdown();
  void StopStonyProcess() { stone_countdown_.Stop(); }
  void PressRewardedButton();
  void PressNoThanksButton();
  void OpenEndWindow();
  // Together, these two carry an ended match on, with pieces that fit.
  void NewChance();
  void RemoveStony();

  // Buttons.
  void ClickRewarded();
  void ClickHome();
  void ClickReplay();
  void PressHomeButton();
  // Until Pause::DeactivatePauseWindow.
  void PressPauseButton() { SetInteractable(false); }
  void PlayAgain() { parts_.replay_fade.SetActive(true); }
  void ShowTutorial();
  void OpenTutorial();
  void ShowRateWindow();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnAppFocus(bool focused) override;

  void PlaceAndScore();
  void ClearBoard();
  void StopExplosion();

  Routine CR_ExplodeLightning(Square* square);
  Routine CR_SetStony();
  Routine CR_SetStonyQuickly();
  Routine CR_RemoveStony();

  Parts parts_;
  RewardedAid clear_aid_{PP_REWARDEDSLEFT, RewardedAid::Flag::Left};
  int score_ = 0;
  bool newRecordAchieved_ = false;
  bool matchEnded_ = false;
  bool isInteractable = true;
  bool modoCrownRush = false;
  // The tray piece that the pointer holds, if any.
  Ref<DraggablePiece> held_;
  Vec2 area_size_;

  std::vector<Square*> activeLightnings_;
  int movesToNextLighning_ = 0;
  RoutineHandle stone_countdown_;
  ManualSound thunder_;
};

}  // namespace merivalo::block_puzzle
