#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/dominoes/rules.h"
#include "shell/frame/generic_tutorial.h"
#include "shell/kit/pop_up_window.h"

namespace merivalo {
class CanvasGroup;
class Label;
class SlabButton;
}  // namespace merivalo

namespace merivalo::dominoes {

class DO_Game;
class TileBack;

// A face-down tile of the boneyard. A drawn one stays in its place, as an empty outline.
class DO_RemainingPiece : public Component {
 public:
  DO_RemainingPiece& Initialize(Tile values, DO_Game* game);
  Tile Values() const { return values_; }
  bool AlreadyUsed() const { return alreadyUsed; }
  // The player's draw.
  void SelectPiece();
  // Marks it drawn, by whoever draws it.
  void TakeOut();
  void SetTheme(int index);

 private:
  void OnCreate() override;

  Tile values_{};
  Object* noPieceObj = nullptr;
  TileBack* pieceImage = nullptr;
  CanvasGroup* group_ = nullptr;
  bool alreadyUsed = false;
  DO_Game* game_ = nullptr;
};

// The face-down tiles from which the player draws, and the offer to reshuffle the hand.
class DO_RemainingPiecesWindow : public Component {
 public:
  // `rewarded_key` is the stored key of the reshuffle's rewarded aid.
  DO_RemainingPiecesWindow(Object& table_area, std::string rewarded_key)
      : table_area_(&table_area), rewarded_key_(std::move(rewarded_key)) {}

  CanvasGroup& Group() const { return *CG; }
  Object& Grid() const { return *grid_; }
  SlabButton& AdButton() const { return *ad_button_; }
  void SetTitleText(bool forIA);
  void EnableControls();
  void DisableControls();
  void SetTheme(int index);

 private:
  void OnCreate() override;
  void Update() override;

  Object* table_area_;
  std::string rewarded_key_;
  CanvasGroup* CG = nullptr;
  Object* panel_ = nullptr;
  Label* titleText = nullptr;
  Object* orPick = nullptr;
  Object* adTag = nullptr;
  Object* ad_row_ = nullptr;
  CanvasGroup* adButton = nullptr;
  SlabButton* ad_button_ = nullptr;
  Object* grid_ = nullptr;
};

// The points of a round, the totals, and the crown over the side that scored more.
class DO_EndRoundWindow : public Component {
 public:
  explicit DO_EndRoundWindow(Action on_continue) : on_continue_(std::move(on_continue)) {}

  CanvasGroup& Group() const { return *CG; }
  Object& Window() const { return *windowRT; }
  void SetTexts(int opRoundScore, int playRoundScore, int opTotal, int myTotal);
  void EnableControls();
  void DisableControls();
  bool PlayerCrownShown() const;
  bool OpponentCrownShown() const;

 private:
  void OnCreate() override;

  Action on_continue_;
  CanvasGroup* CG = nullptr;
  Object* windowRT = nullptr;
  Label* opponentRoundScore = nullptr;
  Label* opponentTotalScore = nullptr;
  Label* playerRoundScore = nullptr;
  Label* playerTotalScore = nullptr;
  Object* opponentCrown = nullptr;
  Object* playerCrown = nullptr;
};

// The pages of the how-to-play window, each a picture and a text.
class DO_HowToPlayGame : public Component {
 public:
  explicit DO_HowToPlayGame(std::vector<TutorialPage> classic,
                            std::vector<TutorialPage> blocked = {})
      : classicTutorial(std::move(classic)), blockTutorial(std::move(blocked)) {}

  void Initialize(DO_GameMode mode);
  // The pictures stand on the colour of the set that the table shows.
  void SetTheme();
  void StartTutorial();
  void SetCurrentStep();
  void PressNext();
  void PressPrevious();
  int CurrentStep() const { return currentStep; }
  int TotalSteps() const { return totalSteps; }
  DO_GameMode Mode() const { return mode_; }
  const std::string& Description() const;
  CanvasGroup& Group() const { return *CG; }

 protected:
  void OnCreate() override;
  // The text code of the current page.
  virtual std::string PageKey() const;

  DO_GameMode mode_ = DO_GameMode::CLASSIC;
  CanvasGroup* tutorialInfoCG = nullptr;
  Object* controls_ = nullptr;
  Label* pageText = nullptr;
  std::array<Object*, 2> buttons_{};

 private:
  std::vector<TutorialPage> classicTutorial;
  // The pages of the game without draws.
  std::vector<TutorialPage> blockTutorial;
  const std::vector<TutorialPage>* currentTutorial = nullptr;
  // The picture of each page, the draw game's first.
  std::vector<Object*> classic_pictures_;
  std::vector<Object*> block_pictures_;
  int currentStep = 0;
  int totalSteps = 0;
  CanvasGroup* CG = nullptr;
  Object* imageContainer = nullptr;
  Label* descText = nullptr;
};

// The same pages behind a first screen that asks which of the two games to learn.
class DO_HowToPlayMenu : public DO_HowToPlayGame {
 public:
  using DO_HowToPlayGame::DO_HowToPlayGame;

  void Initialize();
  void PressClassic();
  void PressBlocked();
  void StartTutorial(DO_GameMode mode);
  bool ChoosingMode() const;

 private:
  void OnCreate() override;
  std::string PageKey() const override;

  Object* initMenuObj = nullptr;
};

// A window of its own for the end of a match. The match ends in the shell's pop-up instead, so
// nothing opens it.
class DO_EndGameWindow : public PopUpWindow {
 public:
  DO_EndGameWindow();

  // The player wins when the computer's total is below the player's.
  void SetTexts(int myTotal, int opponentTotal);
  void EnableControls();
  void DisableControls();
  bool WinShown() const;
  const std::string& WinText() const;
  const std::string& LoseText() const;

 private:
  void OnCreate() override;

  Label* winYourScore = nullptr;
  Label* loseScore = nullptr;
  Object* winObjects = nullptr;
  Object* loseObjects = nullptr;
};

// A small window that either praises a finished game with its time or offers help. Nothing
// opens it.
class DO_PopUp : public PopUpWindow {
 public:
  DO_PopUp();

  void SetWinWindow(const std::string& time, bool isNewRecord);
  void SetHelpWindow();
  void EnableControls(bool enable);
  bool WinShown() const;
  bool HelpShown() const;
  bool NewRecordShown() const;
  const std::string& TimeText() const;

 private:
  void OnCreate() override;

  Object* WinElements = nullptr;
  Label* timeText = nullptr;
  Object* newRecordGO = nullptr;
  Object* HelpElements = nullptr;
  CanvasGroup* canvasGroup_ = nullptr;
};

// The game's own options: how to play, the sets of tiles and a new match.
class DO_OptionsWindow : public PopUpWindow {
 public:
  // How to play shows the pages of `mode`.
  DO_OptionsWindow(std::vector<TutorialPage> pages, DO_GameMode mode, Action on_restart,
                   std::function<void(int)> on_theme);

  void Initialize();
  // Pressed through their buttons, which give the click.
  void PressHowToPlayButton();
  void PressCloseHowToPlayButton();
  void PressChangeThemeButton();
  void PressBackButton();
  // Clears the panel of sets.
  void DeleteButtons();
  DO_HowToPlayGame& HowToPlay() const { return *howToPlayWindow; }

 private:
  void OnCreate() override;
  Routine CR_Swap(CanvasGroup* in, CanvasGroup* out);
  // Frames the set that the table shows.
  void MarkChosen();

  std::vector<TutorialPage> pages_;
  DO_GameMode mode_;
  Action on_restart_;
  std::function<void(int)> on_theme_;
  CanvasGroup* optionsMenuCG = nullptr;
  CanvasGroup* themesMenuCG = nullptr;
  Object* themeButtonsContainer = nullptr;
  DO_HowToPlayGame* howToPlayWindow = nullptr;
  std::vector<Object*> chosen_;
};

// The text of a page, with every <br> made a blank line.
std::string PageText(const std::string& text);

}  // namespace merivalo::dominoes
