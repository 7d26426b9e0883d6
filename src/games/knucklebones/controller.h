#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "games/knucklebones/board_view.h"
#include "games/knucklebones/rules.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class AidButton;
class DieView;
}  // namespace merivalo

namespace merivalo::knucklebones {

class SideBoard;

// Runs a match: the rolls, the placing by drag or tap, the dice destroyed across the table, the
// computer's choice, the re-roll and the hand-off to the shell.
class KNB_GameManager : public Component {
 public:
  struct Parts {
    SideBoard& rival;
    SideBoard& player;
    Object& _rivalSpawnPoint;
    Object& _playerSpawnPoint;
    AidButton& _refreshDice;
    Object& _record;
    TurnMarks turns;
  };

  static inline Ref<KNB_GameManager> instance;

  explicit KNB_GameManager(Parts parts) : parts_(parts) {}

  int Turn() const { return turns_.Current(); }
  bool GameActive() const { return _gameActive; }
  // The human's die is rolled and may be placed now.
  bool MayPlace() const;
  const DieView* PlayerDice() const { return _playerDice; }
  const DiceBoard& Board(bool player) const { return boards_[player ? 0 : 1]; }
  const SideBoard& View(bool player) const;
  bool RefreshOffered() const;

  void Refresh();
  void ClickReplay();
  void ClickHome();

 private:
  void OnCreate() override;
  void Start() override;

  void StartMatch();
  void BeginTurn(int seat);
  DieView& NewDie(bool player);
  Routine Roll(DieView& die, bool player);
  void OfferRefresh();
  void TapColumn(int column);
  void DragOver();
  void Place(int column);
  Routine HumanPlaces(int column);
  Routine ComputerTurn();
  // Puts the die in its column, destroys the other side's dice of its face, and re-colours.
  void Settle(bool player, int column, int place, DieView& die);
  void Recolour(bool player, int column);
  void ShowTimes(DieView& die, int times);
  void EndGame();
  void ShowScores();

  Parts parts_;
  TurnFlow turns_;
  RewardedAid refresh_aid_{"Knucklebones_rewarded"};
  DiceBoard boards_[2];
  // A die and the colours it shows, so that a colour and its sound come only with a change; a die
  // just put down shows none yet.
  struct PlacedDie {
    Ref<DieView> view;
    std::optional<Repeats> shown;
  };
  std::array<std::array<PlacedDie, kPlaces>, kColumns> dice_[2];
  DieView* _playerDice = nullptr;
  FaceIndex rolled_;
  bool rolling_ = false;
  bool placing_ = false;
  int highlighted_ = -1;
  bool _gameActive = false;
  bool triple_reported_ = false;
};

}  // namespace merivalo::knucklebones
