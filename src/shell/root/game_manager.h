#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/object.h"
#include "engine/render/text_style.h"
#include "shell/root/mini_games.h"
#include "shell/root/so_game.h"
#include "shell/texts/language.h"

namespace merivalo {

class GameTextsContainer;
class Label;

// The persistent root of the app: the catalogue, the current game, the language, and the small
// actions that menus and games share. The first one wins; a later one destroys its object.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;

  // The shared stored keys. They are part of the stored format, the opaque ones too.
  static constexpr char PP_gameLaunched[] = "Launched";
  static constexpr char PP_audioOnOff[] = "SoundAndMusic";
  static constexpr char PP_language[] = "Language";
  static constexpr char PP_Hangman_maxScore[] = "Hangman_MaxScore";
  static constexpr char PP_Hangman_currentScore[] = "Hangman_CurScore";
  static constexpr char PP_Hangman_tutoriallevel[] = "Hangman_TutorialLevel";
  static constexpr char PP_Hangman_tutorialCompleted[] = "Hangman_TutorialCompleted";
  static constexpr char PP_WordSearch_Difficulty[] = "WordSearch_Difficulty";
  static constexpr char PP_Sudoku_Difficulty[] = "Sudoku_Difficulty";
  static constexpr char PP_Onet_gotRecord______[] = "sL11kiZ8y0wpBD6p";
  static constexpr char PP_Onet_Record_________[] = "60hhjD58abiDehu9";
  static constexpr char PP_GAMESPLAYED[] = "Fdn7Berberechovx334";
  static constexpr char PP_SESIONS[] = "Fdn7Gargantuax334";
  static constexpr char PP_COMPLETEDCHALLENGES[] = "Fdn7Tobogoncio334";
  // Encrypted: go through crown_store.h.
  static constexpr char PP_CROWNNUMBER[] = "coronas";
  static constexpr char PP_CROWNDOUBLERGAME[] = "Fdn7PizzaMozzarellaRellaRella334";
  static constexpr char PP_CROWNDOUBLERACTIVE[] = "Fdn7CaracolColColSacaTusCuernosAlSol34";
  static constexpr char PP_CROWNDOUBLERGAMETIMER[] = "Fdn7UnTentenpieALas11ymedia334";
  // Followed by a game's number: see SO_Game::BadgeKey and PlaysKey.
  static constexpr char PP_RecordMarco[] = "Fdn7MetalgreymonMolaMogollon334";
  static constexpr char PP_VecesJugadas[] = "Fdn7UnNinioQueJuegaAPokimon334";
  static constexpr char kRatedKey[] = "Rated";

  // One typeface covers both alphabets, so the two pairs are alike.
  static constexpr Font NormalFont = Font::SemiBold, NormalPROFont = Font::ExtraBold;
  static constexpr Font RussianFont = Font::SemiBold, RussianPROFont = Font::ExtraBold;

  // Word search and sudoku offer a clue for an advertisement once the free ones are spent.
  static constexpr bool removeAdsButtonEnabled_ = true;

  // Opens a game behind the transition. `game` is a record of the catalogue.
  void GoToGame(const SO_Game& game);
  // The hand-off at the end of a match; the pop-up comes a frame later, and only once. A `score` or
  // `hiScore` below 0 hides that line.
  void ShowEndGamePanel(EndGamePopUpType type, int score, int hiScore, bool newHiScore,
                        TimesShown times = {});

  const SO_Game* GetActualGame() const { return _actualGame; }
  // Those that the crowns held pay for, in catalogue order.
  std::vector<const SO_Game*> GetUnlockedGames() const;
  static GameAction GetActionByGame(MiniGames game) { return OpeningActionOf(game); }
  static std::string_view GetSceneNameByGame(MiniGames game) { return SceneNameOf(game); }

  std::string GetTraduccion(std::string_view sCode) const;
  void SetLanguage(Texts::LanguageCode language);
  void SetFont();
  Font GetFont() const { return currentFont_; }
  Font GetProFont() const { return currentProFont_; }

  void PlayClick();
  // Writes to the on-screen log, if that is switched on.
  void DebugPrint(std::string_view text);

  void PressRateButton();
  void PressMoreGamesButton();
  void PressFacebookButton() { OpenOutside(facebookLink); }
  void PressInstagramButton() { OpenOutside(instagramLink); }
  void PressTwitterkButton() { OpenOutside(twitterLink); }
  void PressTikTokButton() { OpenOutside(tiktokLink); }
  void PressSettingsButton() { ChangeScene(GameAction::OpenSettings); }
  void PressCloseSettingsButton() { ChangeScene(GameAction::CloseSettings); }

  std::vector<SO_Game*> gamesData;
  // The game being played or last opened; null before the first.
  const SO_Game* _actualGame = nullptr;
  GameAction action_ = GameAction::NONE;

  Texts::LanguageCode language_ = Texts::LanguageCode::EN;
  GameTextsContainer* textsContainer_ = nullptr;
  Font currentFont_ = NormalFont;
  Font currentProFont_ = NormalPROFont;
  Clip audioClick{"shell/click"};

  // Deployment settings.
  std::string moreGamesAndroid, facebookLink, instagramLink, twitterLink, tiktokLink;
  std::string sRanking;
  bool activateDebugTexts = false;

  // Full-screen fades, children of the root. Each plays when activated and then hides itself.
  Object* FadeInOut = nullptr;
  Object* returnFade = nullptr;

  // What has happened in this run.
  bool canShowInterstitial_firstSelectedGame = false;
  bool challengePopup = false;
  bool Games5Popup = false;
  bool challengesPopUp = false;
  // True until the crown doubler has started once.
  bool gameCrownStartCheck = true;

 private:
  void OnCreate() override;
  void Start() override;

  void ReadDeployment();
  void BuildOverlays();
  void LoadSettings();
  void CopyCrownCosts();
  Routine HandOff(EndGamePopUpType type, int score, int hiScore, bool newHiScore, TimesShown times);
  void ChangeScene(GameAction action);
  static void OpenOutside(const std::string& link);

  Object* DebugObject = nullptr;
  Label* debugText_ = nullptr;
  int debugLines_ = 0;
};

}  // namespace merivalo
