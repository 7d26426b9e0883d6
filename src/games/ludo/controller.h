#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/input/pointer_area.h"
#include "games/ludo/rules.h"
#include "shell/frame/match_clock.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class AidButton;
class DieView;
class PopUpWindow;
class SlabButton;
}  // namespace merivalo

namespace merivalo::ludo {

class BoardView;

// A pawn on the board: it takes a tap while the player may move it, and then shows a bouncing
// arrow above itself.
class LudoPawn : public Component {
 public:
  LudoPawn(int slot, int index) : slot_(slot), index_(index) {}

  int Slot() const { return slot_; }
  int Index() const { return index_; }
  bool Enabled() const { return enabled_; }
  void EnablePawn();
  void DisablePawn();

  Event<LudoPawn&> OnTapped;

 private:
  void OnCreate() override;

  int slot_;
  int index_;
  bool enabled_ = false;
  Object* _arrow = nullptr;
  PointerArea* area_ = nullptr;
};

// Runs a match: the colour choice, the turns of the four players, the pawns' moves and captures,
// the re-roll and the hand-off to the shell.
class LudoGameManager : public Component {
 public:
  struct Parts {
    BoardView& board;
    DieView& dice;
    AidButton& reroll;
    PopUpWindow& selection;
    std::array<SlabButton*, kColors> tiles;
    SlabButton& play;
    TurnMarks turns;
  };

  static inline Ref<LudoGameManager> Instance;

  explicit LudoGameManager(Parts parts) : parts_(parts) {}

  bool GameState() const { return _gameState; }
  bool Choosing() const;
  const LudoTable& Table() const { return table_; }
  // The player may tap the die now.
  bool DiceLive() const;
  const DieView& Dice() const { return parts_.dice; }
  const LudoPawn& Pawn(int slot, int index) const { return *pawns_[slot][index]; }
  bool RerollOffered() const;

  void SelectColor(int slot);
  void Play();
  void PressDice();
  void PressReRoll();
  // The game's tutorial, which holds the match while it is open.
  void ClickHelp();
  void ClickReplay();
  void ClickHome();

 private:
  void OnCreate() override;
  void Start() override;

  void ShowSelection();
  void BeginTurn();
  Routine BotTurn();
  Routine WaitDice();
  Routine Roll();
  void PawnSelected(LudoPawn& pawn);
  void BlockPawns();
  Routine MovePawn(int slot, int pawn, int roll);
  void NextTurn(bool skipTurn, bool pawnCompleted);
  void LayOut();
  void KeepDrawingOrder();
  Vec2 YardPlace(int slot, int pawn) const;
  Vec2 WorldOf(Vec2 board) const;
  void EndGame();

  Parts parts_;
  LudoTable table_;
  std::array<std::array<LudoPawn*, kPawns>, kColors> pawns_{};
  MatchClock* clock_ = nullptr;
  // The player's roll, until a pawn is chosen.
  RoutineHandle waiting_;
  int selected_ = -1;
  int rolled_ = 0;
  bool _gameState = false;
  bool started_ = false;
  bool rolling_ = false;
  bool dice_live_ = false;
  bool moving_ = false;
};

}  // namespace merivalo::ludo
