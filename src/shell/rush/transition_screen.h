#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace merivalo {

class Animator;
class CanvasGroup;
class CrownRushManager;
class GameIcon;
class SetText;
class Tween;

// Crown rush's screen before and between the games. It lies above the scene transition, so that
// the mission can be read while its game loads. Its object starts inactive.
class Ctrl_CrownRushTransition : public Component {
 public:
  // How long it takes to fade away.
  static constexpr float kLeaveSeconds = 0.4f;

  explicit Ctrl_CrownRushTransition(CrownRushManager& rush) : rush_(rush) {}

  void ShowStart();
  void ClickIniciar();
  // Ticks off game `finished` and goes on to the next.
  void JuegoSuperado(int finished);
  // With `primero` it tells of game `iJuego`, otherwise of the one after it.
  void ActualizarImagenesjuegos(int iJuego, bool primero);

  // These two fade it away: as the start screen, and as the screen between games. The second takes
  // its sign to get ready away at once, since the game shows its own.
  void ClickBack();
  void OcultarBetween();
  void Hide();
  bool Shown() const { return object().ActiveSelf(); }

  GameIcon* imgJuegoAct = nullptr;
  SetText* txtJuego2 = nullptr;
  SetText* txtMision2 = nullptr;

 private:
  void OnCreate() override;

  Object& AddRow(Object& row, float y);
  void SpreadRows();
  Vec2 HeroPlace() const;
  Vec2 SlotPlace(int slot, int slots) const;
  void BuildLogos();
  void BuildMission();
  void BuildButtons();
  void DefineClips();
  Tween Enter();
  Tween Leave();
  Tween PromoteNextGame();
  void Open(const char* trigger, bool waits_for_player);
  void Close(const char* trigger, float seconds);
  void ShowButtons(bool shown);
  void After(float seconds, std::function<void()> call);

  CrownRushManager& rush_;
  Animator* anim = nullptr;
  CanvasGroup* group_ = nullptr;
  Object* stage_ = nullptr;
  // Each with its height on the shortest canvas. On a taller one they move apart.
  std::vector<std::pair<Object*, float>> rows_;
  float spread_ = 1;
  SetText* subtitle_ = nullptr;
  Object* tick_ = nullptr;
  Object* up_next_ = nullptr;
  std::vector<GameIcon*> lImgJuegos;
  Object* play_ = nullptr;
  Object* close_ = nullptr;
  Object* get_ready_ = nullptr;
  RoutineHandle pending_;
};

}  // namespace merivalo
