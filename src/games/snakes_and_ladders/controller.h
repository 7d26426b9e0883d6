#pragma once

#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "games/snakes_and_ladders/rules.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class DieView;
class Image;
}  // namespace merivalo

namespace merivalo::snakes_and_ladders {

class BoardView;
class SS_EndWindow;

// The stand of the die, which slides to the side whose turn it is and takes its colour.
class SS_TurnBar : public Component {
 public:
  static constexpr float xPos = 96;
  static constexpr float movementDuration = 1;

  SS_TurnBar(Color myColor, Color iaColor) : myColor(myColor), iaColor(iaColor) {}

  void InitialTurn(bool human);
  // Starts the slide over, which takes `movementDuration`; the handle ends when it is there.
  RoutineHandle SetTurn(bool isPlayer);

 private:
  void OnCreate() override;
  Routine Slide(bool towards_human);
  void Place(float c, bool towards_human);

  Color myColor;
  Color iaColor;
  Image* barImg = nullptr;
  RoutineHandle slide_;
};

// Runs a race: the throws, the steps, the ladders and snakes, and the hand-off to the shell.
class SS_GameManager : public Component {
 public:
  struct Parts {
    BoardView& board;
    Object& myPoint;
    Object& aiPoint;
    DieView& dice;
    SS_TurnBar& turnBar;
    SS_EndWindow& endWindow;
    TurnMarks turns;
  };

  // The end window's height when shown (x), and while it waits below any screen (y).
  static constexpr Vec2 endWindowPositions{0, -900};
  static constexpr Ease endWindowCurve = Ease::OutCubic;

  static inline Ref<SS_GameManager> Instance;

  explicit SS_GameManager(Parts parts) : parts_(parts) {}

  // Where the token stands on the board, step by step as it walks.
  int Position(bool human) const { return shown_[human ? kHumanSeat : kComputerSeat]; }
  bool DieLive() const { return isInteractable && turns_.MayAct(); }
  bool Over() const { return turns_.Ended(); }
  const DieView& Dice() const { return parts_.dice; }

  void PressDice();
  void ClickMenu();
  void ClickReiniciar();
  // Plays the result's clip, reports the result and slides the end window in.
  Routine CR_EndAnimation(bool win);

 private:
  void OnCreate() override;
  void Start() override;

  void StartMatch();
  Routine ThrowDice(bool human);
  Routine Move(int quantity, bool human);
  Routine CR_MoveBar(bool toPlayer);
  void OpenTurn(bool human);
  void EndAnimation(bool human_won);
  void ShowPositions();

  Parts parts_;
  TurnFlow turns_;
  Race race_;
  std::array<int, 2> shown_{};
  bool isInteractable = false;
  bool _matchStarted = false;
};

}  // namespace merivalo::snakes_and_ladders
