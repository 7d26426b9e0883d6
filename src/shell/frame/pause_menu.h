#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "shell/root/mini_games.h"

namespace merivalo {

class Animator;
class CanvasGroup;
class GenericTutorial;
class Label;
class PillCounter;
struct SO_Game;

// Starts, pauses and resumes the game of its scene. A game registers its actions before its first
// frame; shortly after, the start action runs, at once or when the first play's tutorial closes.
// It never touches the time scale, and all its waits are in real time.
class PauseMenu : public Component {
 public:
  static inline Ref<PauseMenu> instance;

  // Without a `tutorial` the start action is never run. `rush_crowns` is the counter of crown rush.
  PauseMenu(GenericTutorial* tutorial, PillCounter& rush_crowns);

  // With `resetsStart`, closing a reopened tutorial runs `start` again.
  void SetTutorialActions(Action start, bool resetsStart);
  // An empty action keeps the one before it.
  void SetPauseActions(Action pause, Action unpause);
  // The usual pair: a pause clears `running`, a field of `game`, and its end sets it.
  void SetRunningFlag(const Component& game, bool& running);

  void Show();
  void Hide();
  bool IsActive() const { return _panel->ActiveSelf(); }
  // From the moment the menu opens until the game resumes, and while a tutorial is open: the match
  // stands still meanwhile. Turn flows, match clocks and the challenge clock ask this.
  static bool MatchPaused() { return instance && (instance->paused_ || instance->_tutorialOpen); }

  void Menu();
  void Replay();
  void Tutorial();

  // Flies a crown from `vPos`, in screen space, to the counter, and adds it to the run.
  void MostrarCoronaGanadaInGame(Vec2 vPos);

  Object& goArcadeMode;
  Label& txtCoronas;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void BuildPanel();
  void CheckFirstPlay();
  void TutorialClosed();
  void Resume();

  GenericTutorial* _tutorial;
  PillCounter& goCoronasRush;
  const SO_Game* _game = nullptr;
  Action _tutorialStart, _pause, _unpause;
  bool _tutorialResets = false;
  bool _tutorialOpen = false;
  // The panel is opening or closing.
  bool _showing = false;
  bool first_play_checked_ = false;
  bool paused_ = false;
  Object* _panel = nullptr;
  CanvasGroup* _window = nullptr;
  Animator* _anim = nullptr;
};

// For a routine of a match: waits while the match is paused; no wait at all when it is not.
Wait UntilUnpaused();

// The stored flag that says that a game's tutorial has been shown by itself once.
std::string TutorialSeenKey(MiniGames game);

}  // namespace merivalo
