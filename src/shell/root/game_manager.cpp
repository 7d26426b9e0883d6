/*
 * Runs the persistent root object: at creation it opens the stores and builds settings and
 * overlays, at start it adds the managers, and afterwards it serves menus and games with launches,
 * end-of-match pop-ups, texts and fonts. The list `gamesData` holds pointers to the catalogue's
 * own records, so the crown costs that Start writes into them are seen by everyone who uses the
 * catalogue. GoToGame remembers the record of the opened game, and HandOff reads it later to
 * decide whether the crowns are doubled.
 */
#include "shell/root/game_manager.h"

#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/resources/deployment.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/leaderboard/games_service_front.h"
#include "services/rating/rate_nativo.h"
#include "services/rating/rate_window_system.h"
#include "services/remote/firebase_static_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/crowns/doubler_store.h"
#include "shell/frame/ads.h"
#include "shell/frame/end_game_pop_up.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/theme.h"
#include "shell/popups/pop_ups_manager.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/catalogue.h"
#include "shell/root/crown_store.h"
#include "shell/root/screen_fades.h"
#include "shell/rush/crown_rush_manager.h"
#include "shell/texts/texts.h"

namespace merivalo {
namespace {

constexpr int kMaxDebugLines = 30;

// Runs while PP_gameLaunched still reads 0 and sets it to 1, so later launches keep what the
// player has chosen since.
void WriteFirstRunDefaults() {
  PrefsStore& prefs = Prefs();
  prefs.SetInt(GameManager::PP_gameLaunched, 1);
  prefs.SetInt(GameManager::PP_audioOnOff, 1);
  prefs.SetString(GameManager::PP_language, Texts::NameOf(Texts::GetSystemLanguage()));
  prefs.SetInt(GameManager::PP_Hangman_maxScore, 0);
  prefs.SetInt(GameManager::PP_Hangman_currentScore, 1);
  prefs.SetInt(GameManager::PP_Hangman_tutorialCompleted, 0);
  prefs.SetInt(GameManager::PP_Hangman_tutoriallevel, 0);
  prefs.SetInt(GameManager::PP_WordSearch_Difficulty, 8);
  prefs.SetInt(GameManager::PP_Sudoku_Difficulty, 0);
  prefs.SetInt(GameManager::PP_Onet_gotRecord______, 0);
  prefs.SetFloat(GameManager::PP_Onet_Record_________, 0);
  prefs.Save();
}

}  // namespace

void GameManager::OnCreate() {
  // A duplicate root leaves before the session counter is raised, so it does not count as another
  // session, and `Instance` keeps pointing to the first.
  if (Instance) {
    object().DestroyAtOnce();
    return;
  }
  OpenEncryptedStore();
  Prefs().AddAndSave(PP_SESIONS);
  Instance = this;
  object().Stretch().MakePersistent();
  // Has to exist before LoadSettings, which sets the volume through AudioManager::Instance.
  object().Add<AudioManager>();
  // Comes before BuildOverlays, which reads `activateDebugTexts` to decide whether the on-screen
  // log is shown.
  ReadDeployment();
  BuildOverlays();
  textsContainer_ = &object().GetOrAdd<GameTextsContainer>();
  // The defaults are written before LoadSettings reads the sound and language keys, so a first run
  // already starts with sound on and the system's language.
  if (Prefs().GetInt(PP_gameLaunched) == 0) WriteFirstRunDefaults();
  LoadSettings();
  gamesData = Engine::Get<Catalogue>().Games();
}

void GameManager::Start() {
  CopyCrownCosts();
  // The day's challenges are drawn among the unlocked games, so the costs come first.
  object().Child("Challenges").Add<RetosManager>(LoadRetos());
  object().Child("CrownRushScreens").Stretch().Add<CrownRushManager>(CrownRushGames());
  object().Child("PopUps").Add<PopUpsManager>();
  SignInToGamesService();
}

void GameManager::ReadDeployment() {
  moreGamesAndroid = Deployment::Text("moreGamesAndroid");
  facebookLink = Deployment::Text("facebookLink");
  instagramLink = Deployment::Text("instagramLink");
  twitterLink = Deployment::Text("twitterLink");
  tiktokLink = Deployment::Text("tiktokLink");
  sRanking = Deployment::Text("sRanking");
  activateDebugTexts = Deployment::Flag("activateDebugTexts");
}

void GameManager::BuildOverlays() {
  FadeInOut = &AddFadeInOut(object());
  returnFade = &AddReturnFade(object());

  DebugObject = &object().Child("Debug").Stretch(Insets::All(theme::kGap));
  DebugObject->draw_order = theme::layer::kBanner;
  DebugObject->SetActive(activateDebugTexts);
  TextStyle style = theme::Paragraph(11, kWhite, Align::Left);
  style.valign = VAlign::Top;
  style.outline = 1;
  debugText_ = &DebugObject->Child("Text").Stretch().Add<Label>("", style);
}

void GameManager::LoadSettings() {
  AudioManager::Instance->SetVolume(Prefs().GetInt(PP_audioOnOff) == 1);
  // A stored name that matches no known language falls back to the system's language.
  language_ =
      Texts::LanguageNamed(Prefs().GetString(PP_language)).value_or(Texts::GetSystemLanguage());
  SetFont();
}

// Writes through the shared pointers, so from here on SO_Game::Unlocked and IsPremium work with
// the remote cost and no longer with the one from the record's file.
void GameManager::CopyCrownCosts() {
  const RemoteConfigGameValues& values = FirebaseStaticInfo::gameValues();
  for (SO_Game* game : gamesData)
    game->CrownsCost = values.CrownsCost(static_cast<int>(game->Game));
}

// Keeps the address of `game` until another game is opened, so a temporary copy of a record must
// not be passed.
void GameManager::GoToGame(const SO_Game& game) {
  _actualGame = &game;
  AudioManager::Instance->StopMusic();
  action_ = GetActionByGame(game.Game);
  if (const auto& launcher = FirebaseEventsLauncher::Instance) launcher->StartGame(game.ToString());
  AddressableSceneLoader::Instance->FadeToGame(game.Game);
}

void GameManager::ShowEndGamePanel(EndGamePopUpType type, int score, int hiScore, bool newHiScore,
                                   TimesShown times) {
  StartRoutine(HandOff(type, score, hiScore, newHiScore, times));
}

// Waits one frame, then gives up if the scene of the match is gone, if a change of scene is under
// way, or if an end pop-up already exists. The last check is what makes a repeated hand-off
// harmless: the routine that resumes second finds the pop-up made by the first.
Routine GameManager::HandOff(EndGamePopUpType type, int score, int hiScore, bool newHiScore,
                             TimesShown times) {
  // Taken before the wait, so that the check below concerns the scene in which the match ended and
  // not whichever scene is the root a frame later.
  const Ref<Object> scene_of_the_match = Scenes::Root();
  co_await NextFrame();
  const bool leaving = !scene_of_the_match || AddressableSceneLoader::Instance->Leaving();
  if (leaving || Scenes::FindComponent<EndGamePopUp>()) co_return;

  if (PauseMenu::instance) PauseMenu::instance->object().SetActive(false);
  // A beaten challenge rules out doubling. Otherwise it takes a win, and a doubler armed for the
  // game last opened; `_actualGame` is tested because it is null until GoToGame has run.
  const bool challenge = RetosManager::Instance && RetosManager::Instance->_retoSuperado;
  const bool doubled = !challenge && type == EndGamePopUpType::win && _actualGame &&
                       DoublerArmedFor(_actualGame->Game);
  EndGamePopUp& pop_up = CreateEndGamePopUp({type, challenge, doubled});
  // Counted only after the early exit above, so a hand-off that is given up adds no played game.
  Prefs().AddAndSave(PP_GAMESPLAYED);
  pop_up.SetScore(score, hiScore, newHiScore, times);
}

std::vector<const SO_Game*> GameManager::GetUnlockedGames() const {
  std::vector<const SO_Game*> unlocked;
  for (const SO_Game* game : gamesData) {
    if (game->Unlocked()) unlocked.push_back(game);
  }
  return unlocked;
}

std::string GameManager::GetTraduccion(std::string_view sCode) const {
  return textsContainer_->texts_.GetText(language_, sCode);
}

void GameManager::SetLanguage(Texts::LanguageCode language) {
  // SetFont chooses by `language_`, so it has to follow the assignment.
  language_ = language;
  SetFont();
  Prefs().SetString(PP_language, Texts::NameOf(language));
}

void GameManager::SetFont() {
  const bool russian = language_ == Texts::LanguageCode::RU;
  currentFont_ = russian ? RussianFont : NormalFont;
  currentProFont_ = russian ? RussianPROFont : NormalPROFont;
}

void GameManager::PlayClick() { AudioManager::Instance->PlayUnkeptSound(audioClick); }

void GameManager::DebugPrint(std::string_view text) {
  if (!activateDebugTexts) return;
  // After 30 entries the log is emptied, and the 31st starts a new page. An entry counts as one
  // even if its text contains line breaks of its own.
  if (debugLines_ == kMaxDebugLines) {
    debugText_->SetText("");
    debugLines_ = 0;
  }
  debugText_->SetText(debugText_->Text() + std::string(text) + '\n');
  ++debugLines_;
}

// Marks the app as rated as soon as the button is pressed, whatever comes of the rating itself. A
// pending `mandarEvento` is reported once and then cleared, even when there is no PopUpsManager to
// tell, so a second press does not report it again.
void GameManager::PressRateButton() {
  Prefs().SaveInt(kRatedKey, 1);
  ads::SkipOnReturn();
  if (RateNativo::Instance) RateNativo::Instance->Rate();
  if (const auto& window = RateWindowSystem::Instance; window && window->mandarEvento) {
    if (PopUpsManager::Instance) PopUpsManager::Instance->EventoUsed();
    window->mandarEvento = false;
  }
}

void GameManager::PressMoreGamesButton() {
  ReportButtonTap("more_games", "settings");
  OpenOutside(moreGamesAndroid);
}

void GameManager::OpenOutside(const std::string& link) {
  ads::SkipOnReturn();
  Device::OpenLink(link);
}

// Only records the request and starts the fade; the settings themselves are not opened or closed
// here.
void GameManager::ChangeScene(GameAction action) {
  action_ = action;
  FadeInOut->SetActive(true);
}

}  // namespace merivalo
