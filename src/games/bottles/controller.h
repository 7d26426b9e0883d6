#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/undo_stack.h"
#include "games/bottles/rules.h"

namespace merivalo {
class AidButton;
class CanvasGroup;
class PopUpWindow;
}  // namespace merivalo

namespace merivalo::bottles {

class Bottle;

// One pour: into `to` from `from`, and how many layers went.
struct Movement {
  int to = 0;
  int from = 0;
  int layers = 0;
};

// Runs a match: the mixing, the choosing and pouring, the undo, the extra bottles and the win.
class Bottles_Gamemanager : public Component {
 public:
  struct Parts {
    CanvasGroup& _board;
    // The eight base bottles, then the extra ones, whose objects start hidden.
    std::vector<Bottle*> _boardBottles;
    std::vector<Object*> _fakeBottles;
    AidButton& undo;
    AidButton& _additionalBottleButton;
    PopUpWindow& _noMovementsCanvas;
  };

  static inline Ref<Bottles_Gamemanager> instance;
  static constexpr int _maxAdditionalBottles = 2;

  explicit Bottles_Gamemanager(Parts parts) : parts_(std::move(parts)) {}

  bool GameActive() const { return _gameActive; }
  bool CanChoose() const { return _canChoose && _gameActive; }
  bool Busy() const { return pouring_; }
  const std::vector<Bottle*>& Bottles() const { return parts_._boardBottles; }
  // The bottles that take part: the base ones and the extra ones added so far.
  std::vector<Bottle*> ShownBottles() const;
  const Bottle* Origin() const { return _originBottle; }
  int Moves() const { return static_cast<int>(_movements.Size()); }
  int AdditionalBottles() const { return _currentAdditionalBottles; }
  bool NoMovesShown() const;

  void SelectBottle(Bottle& bottle);
  void Undo();
  void WatchAdBottle();
  void ClickReplay();
  void ClickHome();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void StartMatch();
  Routine FadeInBoard();
  void MixBottles();
  Routine PourRoutine(Ref<Bottle> origin, Ref<Bottle> dest);
  Routine UndoPourRoutine(Movement movement);
  Routine PrepPour(Bottle& origin, Bottle& dest);
  Routine Pour(Bottle& origin, Bottle& dest, bool inverse);
  Routine EndPour(Bottle& origin, Bottle& dest, bool inverse);
  void EnableChoose();
  bool CheckCompleted();
  bool CheckMovementsAvailable(bool showPanel);
  void HideNoMoves();
  void CheckRewarded();
  void AddBottle();
  void Endgame();
  void CheckRetos() const;
  void ShowUndo();
  void ReSort();

  Parts parts_;
  bool _gameActive = false;
  bool _canChoose = false;
  bool pouring_ = false;
  bool bottle_owed_ = false;
  Bottle* _originBottle = nullptr;
  int _topColor = kEmpty;
  int _mixMovements = 75;
  int _currentAdditionalBottles = 0;
  UndoStack<Movement> _movements;
};

}  // namespace merivalo::bottles
