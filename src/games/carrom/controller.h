#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "games/carrom/rules.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class Body;
class CircleCollider;
class Collider;
class Image;
class Label;
class Line;
class PhysicsWorld;
class PointerArea;
class Shape;
struct PointerEvent;
}  // namespace merivalo

namespace merivalo::carrom {

// A token on the board, the queen and the striker among them. A token that has slowed to a crawl
// stops dead, so that a turn ends.
class RegularToken : public Component {
 public:
  explicit RegularToken(TokenColor color) : _color(color) {}

  TokenColor Color() const { return _color; }
  bool Stopped() const { return _stopped; }
  void Stop();
  Body& Physics() const { return *body_; }

 private:
  void OnCreate() override;
  void FixedUpdate() override;

  TokenColor _color;
  bool _stopped = true;
  Body* body_ = nullptr;
  float cooldown_ = 0;
};

// Runs a match: the striker's placing and shot, the computer's, the pockets, the queen and its
// cover, the fouls and the hand-off to the shell.
class Carrom_Gamemanager : public Component {
 public:
  enum class TurnState { positioningToken, ShootToken, waitingResult };

  struct Parts {
    Object& field;
    PhysicsWorld& world;
    PointerArea& dragArea;
    Label& _infoText;
    Shape& _infoPanel;
    Shape& _zone0Image;
    Line& _frontLine;
    Line& _backLine;
    TurnMarks turns;
  };

  static inline Ref<Carrom_Gamemanager> Instance;

  explicit Carrom_Gamemanager(Parts parts) : parts_(parts) {}

  int CurrentTurn() const { return _currentTurn; }
  TurnState CurrentTurnState() const { return state_; }
  bool GameActive() const { return _gameActive; }
  int Points(int player) const { return tally_.Points(player); }
  const Tally& Score() const { return tally_; }
  int TokensLeft(TokenColor color) const;
  bool AllStopped() const;
  // The human may place or shoot now.
  bool HumanToPlay() const;
  const RegularToken& Striker() const { return *striker_; }
  std::vector<const RegularToken*> Tokens(TokenColor color) const;
  Vec2 WorldOf(Vec2 field) const;
  Vec2 FieldOf(Vec2 world) const;

  void ClickHome();
  void ClickReplay();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void StartMatch();
  RegularToken& AddToken(TokenColor color, Vec2 at);
  void SetState(TurnState state);
  Routine PlayerTurn(bool change_turn);
  Routine ComputerTurn(bool change_turn);
  void ShowTurn(int player);
  void Down(const PointerEvent& event);
  void DragTo(const PointerEvent& event);
  void Up(const PointerEvent& event);
  void Aim(Vec2 release);
  void Release();
  Routine ResolveTurn();
  Routine BotRelease(Vec2 target);
  void Pocketed(Collider& token);
  void Point(int player);
  void QueenScored();
  void FoulQueen();
  void FoulWhite();
  // The queen beside the plate of the side that pocketed it: faint while it waits for its cover.
  void ShowQueenMarks();
  Vec2 GetValidSpawnPosition();
  bool CheckCompleted();
  void Endgame();
  void SetText(int player, const char* code, float tint_seconds = 0.1f);
  void ShowPoints();

  Parts parts_;
  std::vector<Ref<RegularToken>> _tokens;
  RegularToken* striker_ = nullptr;
  CircleCollider* striker_collider_ = nullptr;
  std::vector<Collider*> _spawners;
  Vec2 _releasePos;
  int _currentTurn = 0;
  TurnState state_ = TurnState::positioningToken;
  Tally tally_;
  std::array<Image*, 2> queen_marks_{};
  int covered_by_ = -1;
  bool _gameActive = false;
  bool ended_ = false;
  bool gesture_open_ = false;
  bool aimed_ = false;
};

}  // namespace merivalo::carrom
