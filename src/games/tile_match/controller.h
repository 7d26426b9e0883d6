#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "games/tile_match/rules.h"
#include "shell/audio/manual_sound.h"
#include "shell/frame/match_clock.h"
#include "shell/frame/pause_menu.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
class CanvasGroup;
class GenericTutorial;
}  // namespace merivalo

namespace merivalo::tile_match {

class BoardView;
class ON_ClueButton;
class ON_GameManager;
class ON_PopUp;
class PlayArea;

// Runs a game: the deal, the presses, the clock, the clue and the hand-off to the shell.
class ON_Game : public Component, public ICrownRushGame {
 public:
  struct Parts {
    ON_GameManager& manager;
    PlayArea& area;
    ON_ClueButton& clueButton_;
    CanvasGroup& helpButtonCG;
    GenericTutorial& _tutorial;
    // May be null.
    ON_PopUp* popupWindow = nullptr;
  };

  explicit ON_Game(Parts parts);

  const Board& Tiles() const { return board_; }
  const BoardView& View() const { return view_; }
  // The clock is running.
  bool Playing() const { return clock_->Running() && !PauseMenu::MatchPaused(); }
  float ElapsedTime() const { return clock_->Seconds(); }
  std::optional<int> SelectedPiece() const { return selectedPiece; }

  void PressClueButton();
  void ShowClue();
  // The kit's buttons make the click for these.
  void PressHomeButton();
  void PressReplayButton();
  void PressHelpButton();
  void PressExitHelpButton();

 private:
  void Start() override;
  void Update() override;

  Routine CreatePanel();
  Routine StartGame();
  Routine EnablePanel(bool enable, bool enablePopup, bool timer);
  std::array<CanvasGroup*, 3> PanelGroups() const;

  void StartTimer();
  void PauseTimer() { clock_->Stop(); }
  void ResumeTimer() { clock_->Begin(); }

  void PressPiece(int piece);
  void Select(std::optional<int> piece);
  void MarkClue(bool shown);
  void PickUpCrown(Pair pair);
  void RemovePair(Pair pair, const Pathfinding::Path& corners);

  void SecurePair();
  void ShowNoMoreMovesMessage();
  Routine EnableNMMM(bool enable);
  void ForceReplace();

  void Win();

  Parts parts_;
  BoardView& view_;
  Board board_;
  bool modoCrownRush = false;

  std::optional<int> selectedPiece;
  // A pair that can be removed now.
  std::optional<Pair> clue_;
  bool showingClue = false;

  // The game stops it while its panels are away; the pause menu stops it by itself.
  MatchClock* clock_ = nullptr;
  int shown_seconds_ = -1;

  ManualSound winAS;
};

}  // namespace merivalo::tile_match
