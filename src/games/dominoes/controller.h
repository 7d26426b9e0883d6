#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/component.h"
#include "games/dominoes/rules.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/turn_mark.h"

namespace merivalo::dominoes {

class DO_EndGameWindow;
class DO_EndRoundWindow;
class DO_GameManager;
class DO_MyPiece;
class DO_OptionsWindow;
class DO_RemainingPiece;
class DO_RemainingPiecesWindow;
class DO_Table;
class TileFace;

// Whom the boneyard window opens for, and what follows when it closes.
enum class DO_ForWho { CLOSE, PLAYER, IA };
enum class DO_DominoeAction { NOTHING, PLAYER_TURN, IA_TURN, END_ROUND };

// A hidden tile of the computer.
struct DO_OponentsPiece {
  Object* view;
  Tile values_;
};

// Runs a match of rounds to 100 points against the computer: the deal, who starts, the turns,
// the draws from the boneyard, the flights of the tiles, the scores and the hand-off to the shell.
class DO_Game : public Component {
 public:
  struct Parts {
    DO_Table& table;
    TurnMarks turns;
    DO_RemainingPiecesWindow& remainingPiecesWindow;
    DO_EndRoundWindow& endRoundWindow;
    DO_OptionsWindow& optionsWindow;
    // Hidden at every round start; nothing opens it.
    DO_EndGameWindow& endGameWindow;
    // The scene's ways out, its banner and its music.
    DO_GameManager& manager;
  };

  // The designer's values.
  struct Settings {
    Clip placeClip;
    Clip winRoundClip;
    Clip loseRoundClip;
    // The match ends at the round that takes a side to this many points.
    int scoreToWin;
    DO_GameMode mode;
    // The stored key of the reshuffle's rewarded aid.
    std::string rewardedKey;
  };

  static constexpr float timeToPlace = 0.35f;
  static constexpr float backMusicNormalVolume = 1;

  static inline Ref<DO_Game> Instance;

  DO_Game(Parts parts, Settings settings) : parts_(parts), settings_(std::move(settings)) {}

  // Not paused by the shell.
  bool GameState() const { return _gameState; }
  // A tile of the hand may be pressed now.
  bool MayPress() const;
  bool IsInteractable() const { return interactable_; }
  bool IsDragging() const { return isDragging; }
  bool OverBoard() const { return overBoard; }
  int Round() const { return round; }
  int MyTotalScore() const { return myTotalScore; }
  int OpponentTotalScore() const { return opponentTotalScore; }
  bool PlayersTurn() const { return turns_.HumansTurn(); }
  const PieceStructure& Line() const { return pieceStructure; }
  const std::vector<DO_MyPiece*>& Hand() const { return hand_; }
  const std::vector<DO_OponentsPiece>& OpponentsHand() const { return opponents_; }
  const std::vector<TileFace*>& OpponentsCopies() const { return copies_; }
  const std::vector<DO_RemainingPiece*>& RemainingPieces() const { return remainingPieces_; }
  int RemainingPieceAmount() const { return remainingPieceAmount; }
  DO_Table& Table() const { return parts_.table; }
  DO_RemainingPiecesWindow& BoneyardWindow() const { return parts_.remainingPiecesWindow; }
  DO_EndRoundWindow& EndRoundWindow() const { return parts_.endRoundWindow; }
  // The tile that lies at the end of a branch, as drawn.
  Object& EndView(int branch) const;

  void StartRound(bool continued);
  bool CanPlay(DO_Player who) const;
  void SetInteractable(bool interactable);
  void SetPiecesStatus(bool showAll);
  void MarkPossibleEdges(Tile tile, bool withProximity);
  void HideMarks();
  // The end nearer to `world`: LEFT when both are as near.
  DO_Branch NearerEnd(Vec2 world) const;
  // Lays a tile of the player's hand, which the lifted copy then carries onto the table.
  void LayFromHand(DO_MyPiece& piece, DO_Branch where, float shown = 0);
  void PlayerTakeNewPiece(DO_RemainingPiece& entry);
  // No other tile may be pressed meanwhile, and a new lift starts below the table, whatever the
  // last drop left. The hand's group stays touchable, so that the lifted tile follows the finger.
  void StartLifted(DO_MyPiece& piece);
  void StopDragging();
  // Where a lifted tile of `scale` may be: inside the play area sideways, and no higher than the
  // top of the table.
  Vec2 Confine(Vec2 world, float scale) const;

  void PressContinueWithNextRound();
  void PressRestartButton();
  void PressHomeButton();
  void PressOptionsButton();
  void PressCloseOptionsButton();
  // The reshuffle of the hand, whose first use is free.
  RewardedAid ReshuffleAid() const;
  void RewardedClick();
  void ShuffleHand();
  void DropEndgameSound();
  void ApplyTheme();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void StartMatch() { StartRound(false); }
  Routine CR_StartRound(bool continued);
  void Deal();
  void StartGame();
  void SetTurn(int seat);
  void SetTurnMarks(std::optional<DO_Player> who);
  void SetTexts();
  void CheckEndMatch(DO_Player mover);
  void EndRound();
  void ComprobarRetos(int difference);
  void Pause();
  void Resume();

  void IA_Turn();
  Routine CR_OpponentTurn(int chosen);
  // The landing: `moving` flies to the laid tile's place and takes its angle and scale.
  Routine CR_PlacePiece(Ref<Object> moving, Ref<Object> target, DO_Player mover);
  Routine CR_IApicksPieces();
  Routine CR_IATakeNewPiece(Tile values);
  Routine CR_EnableRemainingWindow(DO_ForWho forWho, DO_DominoeAction nextAction);
  Routine CR_EnableEndRoundWindow(bool playerWins);
  void RunAction(DO_DominoeAction action);

  // Steps `step` with t from 0 to 1 over `seconds` of game time that runs only while the match
  // is not paused, one step a frame, the last at exactly 1.
  Routine Animate(float seconds, std::function<void(float t)> step);
  Object& AddTableTile(Tile values, DO_Branch where);
  void AddHandTile(Tile values);
  void AddOpponentsTile(Tile values);
  Tiles HandValues() const;
  Tiles OpponentsValues() const;

  Parts parts_;
  const Settings settings_;
  TurnFlow turns_;
  Ref<DO_MyPiece> lifted_;
  PieceStructure pieceStructure;
  Object* firstView_ = nullptr;
  std::array<std::vector<Object*>, 2> branchViews_;
  std::vector<DO_MyPiece*> hand_;
  std::vector<DO_OponentsPiece> opponents_;
  std::vector<TileFace*> copies_;
  std::vector<DO_RemainingPiece*> remainingPieces_;
  int remainingPieceAmount = 0;
  int myPiecesAmount = 0;
  int opponentsPiecesAmount = 0;
  int round = 1;
  int myTotalScore = 0;
  int opponentTotalScore = 0;
  bool isYourTurn = false;
  bool isDragging = false;
  bool overBoard = false;
  DO_Branch nextBranch = DO_Branch::NONE;
  bool interactable_ = false;
  bool _gameState = true;
  // The challenge was reported in this match.
  bool challengeReported_ = false;
  Ref<AudioSource> endgameSound;
};

}  // namespace merivalo::dominoes
