/*
 * Runs a hangman word from the draw to the pop-up at its end. InitGame picks the dictionary,
 * builds the keyboard, draws the word and resets the view. Each letter, tapped or given as a clue,
 * then passes through PressLetter, where the Round judges it and the word, the keys and the
 * gallows are updated. A solved or lost word goes to WellDone or YouFailed, which store the
 * streaks and start EndOfWord. That routine plays the scene and calls FinishMatch, and its handle
 * is kept in ending_ so that the next InitGame can stop it.
 */
#include "games/words/hangman/controller.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "games/words/hangman/gallows_view.h"
#include "games/words/hangman/keyboard_view.h"
#include "games/words/hangman/record_label.h"
#include "games/words/hangman/word_view.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/slab_button.h"
#include "shell/root/game_manager.h"
#include "shell/texts/translate.h"

namespace merivalo::hangman {
namespace {

constexpr float kButtonFadeSeconds = 0.25f;
// The last letter is seen before the scene that ends the word.
constexpr float kBeforeScene = 0.5f;

const Clip kKeyClip = "hangman/key";
const Clip kRightClip = "hangman/right";
const Clip kWrongClip = "hangman/wrong";
const Clip kClueClip = "hangman/clue";

words::PanelGameRules FrameRules() {
  return {
      .tutorial_key = "tutorial_hangman", .mutes_both_sound_marks = true, .restart_fades = true};
}

std::chrono::year_month_day Today() { return DateOf(CalendarNow()); }

// The day is part of the key, so a streak is stored for one date. The date is read once per call,
// so year, month and day belong together.
std::string TodaysWinStreakKey() {
  const auto today = Today();
  return WinStreakKey(static_cast<int>(today.year()), static_cast<unsigned>(today.month()),
                      static_cast<unsigned>(today.day()));
}

std::string TodaysFlawlessStreakKey() {
  const auto today = Today();
  return FlawlessStreakKey(static_cast<int>(today.year()), static_cast<unsigned>(today.month()),
                           static_cast<unsigned>(today.day()));
}

// Null without a RetosManager, so callers have to check it.
const Reto* ActualReto() {
  return RetosManager::Instance ? &RetosManager::Instance->GetActualReto() : nullptr;
}

// The result points into `all`, and currentDictionary_ keeps such a pointer. The loader's lists
// must therefore not be reloaded or resized while a word is running.
const Dictionary* OfLanguage(const std::vector<Dictionary>& all) {
  const auto found = std::ranges::find(all, CurrentLanguage(), &Dictionary::language_);
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

HM_GameManager::HM_GameManager(Parts parts)
    : PanelGame(parts.screen, FrameRules()), parts_(parts) {}

void HM_GameManager::OnCreate() {
  // A second controller destroys its object and leaves before it subscribes to anything, so
  // Instance stays the first one.
  if (Instance) return object().Destroy();
  Instance = this;
  PanelGame::OnCreate();

  currentScore_ = SecurePrefs().GetCount(TodaysWinStreakKey());
  maxScore_ = Prefs().GetCount(GameManager::PP_Hangman_maxScore);
  // The flag is read before the dictionaries are loaded, because the loader is told whether the
  // tutorial is over.
  tutorialCompleted_ = Prefs().GetInt(GameManager::PP_Hangman_tutorialCompleted) == 1;
  if (!tutorialCompleted_) tutoriallevel_ = Prefs().GetCount(GameManager::PP_Hangman_tutoriallevel);

  dictionaryLoader_.Load(tutorialCompleted_);
  for (const Dictionary& dictionary : dictionaryLoader_.dictionaries_) {
    // An unfit dictionary is reported but stays in use.
    if (const std::string unfit = Unfit(dictionary); !unfit.empty()) {
      LogError("The hangman dictionary of {} is unfit: {}", Texts::NameOf(dictionary.language_),
               unfit);
    }
  }
  if (!tutorialCompleted_ && !dictionaryLoader_.tutorialDictionaries_.empty()) {
    // The index of the last tutorial word, measured on the first dictionary loaded: five words
    // give 4. The other languages share this end even if their lists are shorter or longer.
    maxTutorialLevel_ =
        static_cast<int>(dictionaryLoader_.tutorialDictionaries_.front().wordList_.size()) - 1;
  }
  LoadLineSprites();

  // The key's sound belongs to the tap and not to PressLetter, because a clue calls PressLetter
  // too and has a sound of its own.
  parts_.keyboard.OnKey.Add(this, [this](char32_t letter) {
    PlaySound(kKeyClip);
    PressLetter(letter);
  });
  parts_.clueButton.OnClick.Add(this, &HM_GameManager::PressClueButton);
  Orvendel::AdsManager::OnRewardedLoaded.Add(this, &HM_GameManager::ShowRewardedButton);
}

void HM_GameManager::Start() {
  // The button is hidden before InitGame, which may show it at once if an advertisement is ready.
  parts_.clueButton.SetShown(false);
  InitGame();
  ShowOpening();
  StartRoutine(ShowClueWhenLoaded());
}

void HM_GameManager::LoadLineSprites() {
  for (const std::string& path : Resources::List("art/HangmanRayas", ".svg")) {
    lineSprites.emplace_back("HangmanRayas/" + std::string(Resources::Stem(path)));
  }
  if (lineSprites.empty()) LogError("art/HangmanRayas holds no underlines for the slots");
}

// Waits for the first rewarded advertisement. If the word is over by then, nothing is shown, and
// the next InitGame asks again.
Routine HM_GameManager::ShowClueWhenLoaded() {
  co_await Until(ads::RewardedReady);
  ShowRewardedButton();
}

void HM_GameManager::ShowRewardedButton() {
  // Without a word there is nothing to give a clue for, as when no dictionary was found.
  if (!round_.Over() && currentWord_) parts_.clueButton.SetShown(true);
}

void HM_GameManager::InitGame() {
  // Stopped first, so that a scene still waiting from the previous word cannot finish the match
  // over the new one.
  ending_.Stop();
  ads::ShowBanner();
  SetClueButton();
  LoadDictionary();
  if (!currentDictionary_) return;
  // The keyboard takes its letters from the dictionary just chosen. It is built anew for each
  // word, even in the same language.
  CreateKeyboard();
  SetNewWord();
  ToggleHideSettingHomeButtons(true);
  PrintMaxScore();
  PrintCurrentRound();
  ResetLives();
  _completed = false;
  // This comes after SetNewWord, because ShowRewardedButton refuses while the old, finished round
  // is in place.
  if (ads::RewardedReady()) ShowRewardedButton();
}

void HM_GameManager::SetClueButton() { MarkAidButton(clue_aid_, parts_.clueButton); }

// If the language has no dictionary, the previous one stays in use. The pointer is null only if
// none has been found so far.
void HM_GameManager::LoadDictionary() {
  const std::vector<Dictionary>& from = tutorialCompleted_
                                            ? dictionaryLoader_.dictionaries_
                                            : dictionaryLoader_.tutorialDictionaries_;
  if (const Dictionary* found = OfLanguage(from)) {
    currentDictionary_ = found;
  } else {
    LogError("There is no hangman dictionary for {}", Texts::NameOf(CurrentLanguage()));
  }
}

void HM_GameManager::CreateKeyboard() {
  parts_.keyboard.Build(KeyboardRows(currentDictionary_->letterList_, maxKeysPerRow));
}

void HM_GameManager::SetNewWord() {
  const std::vector<Word>& tutorial = currentDictionary_->wordList_;
  // Tutorial words come in their stored order, one per level, whereas the later ones are drawn at
  // random.
  if (!tutorialCompleted_ && tutoriallevel_ < std::ssize(tutorial)) {
    currentWord_ = tutorial[tutoriallevel_];
  } else {
    // The tutorial of this language is shorter than the first one loaded: the game's own words
    // stand in for the missing ones.
    const Dictionary* words =
        tutorialCompleted_ ? currentDictionary_ : OfLanguage(dictionaryLoader_.dictionaries_);
    const std::string previous = currentWord_ ? currentWord_->subject_ : "";
    std::optional<Word> drawn = words ? DrawWord(*words, previous, Random()) : std::nullopt;
    if (!drawn) {
      LogError("The hangman dictionary of {} holds no words", Texts::NameOf(CurrentLanguage()));
      // An empty word stands in, so that the lines below can still read currentWord_.
      drawn = Word{};
    }
    currentWord_ = std::move(drawn);
  }
  // The round gets the number of the gallows' parts, which ties its mistakes to what LetraMal can
  // draw.
  round_ = Round(currentWord_->word_, GallowsView::kParts);
  parts_.word.Show(round_.Word(), lineSprites, EffectsRandom());
  PrintSubject();
}

void HM_GameManager::PrintSubject() { parts_.themeText.SetText(currentWord_->subject_); }

void HM_GameManager::PrintCurrentRound() {
  parts_.scoreText.SetText(CaptionAndNumber(Translate("score"), currentScore_));
}

void HM_GameManager::PrintMaxScore() { parts_.recordText.CheckAndChangeText(); }

// Rewrites the labels that hold translated text; the word and its subject are left alone here.
void HM_GameManager::LanguageChosen() {
  PrintCurrentRound();
  PrintMaxScore();
}

void HM_GameManager::ResetLives() { parts_.gallows.ResetLives(); }

void HM_GameManager::ToggleHideSettingHomeButtons(bool target) {
  // The restart too, which would cut the word's scene short.
  for (SlabButton* button : {InGameSettingButton, InGameHomeButton, InGameRestartButton}) {
    auto& group = button->object().GetOrAdd<CanvasGroup>();
    // A fade still running is cancelled, so that it does not compete with the new one on the same
    // group.
    tween::KillAll(group);
    // Hiding blocks touches at once, but showing allows them only when the fade is complete. A
    // half-visible button thus does not react.
    if (!target) group.SetTouchable(false);
    tween::Fade(group, target ? 1 : 0, kButtonFadeSeconds).OnComplete({&group, [&group, target] {
                                                                         if (target)
                                                                           group.SetTouchable(true);
                                                                       }});
  }
}

// The order matters: the round judges the letter first, since the word view, the key and the
// sounds depend on its answer. An ignored press returns before it can change the view or play a
// sound here.
void HM_GameManager::PressLetter(char32_t letter) {
  if (!currentDictionary_) return;
  const Round::Press press = round_.PressLetter(letter, *currentDictionary_);
  if (press == Round::Press::Ignored) return;
  const bool right = press == Round::Press::Right;
  parts_.word.Reveal(round_.Word());
  // A letter may have no key on the keyboard, so the lookup can come back null.
  if (HM_LetterButton* key = parts_.keyboard.KeyOf(letter)) key->SetUsed(right);
  PlaySound(right ? kRightClip : kWrongClip);
  if (!right) return LetraMal();
  if (round_.GetState() == Round::State::Solved) WellDone();
}

void HM_GameManager::LetraMal() {
  // The round has already counted this mistake, so the first one shows part 0.
  parts_.gallows.ShowPart(round_.Mistakes() - 1);
  if (round_.GetState() == Round::State::Lost) {
    ads::RemoveBanner();
    YouFailed();
  }
  // A single mistake ends the flawless streak, even if the word is solved later. It is saved at
  // once, so leaving the word does not keep the streak.
  SecurePrefs().SetInt(TodaysFlawlessStreakKey(), 0);
  SecurePrefs().Save();
}

void HM_GameManager::WellDone() {
  ToggleHideSettingHomeButtons(false);
  parts_.clueButton.SetShown(false);
  _completed = true;

  ++currentScore_;
  // Equalling the record is not a new one: with a record of 4, a streak of 4 reports nothing and a
  // streak of 5 does.
  const bool newRecord = currentScore_ > maxScore_;
  if (newRecord) maxScore_ = currentScore_;
  SecurePrefs().SetInt(TodaysWinStreakKey(), currentScore_);
  Prefs().SetInt(GameManager::PP_Hangman_maxScore, maxScore_);
  // This also writes the record set above to disk, as AdvanceTutorial ends by saving Prefs.
  AdvanceTutorial();
  PrintCurrentRound();
  PrintMaxScore();

  // A met streak challenge leaves the flawless streak as it was, for this word.
  const Reto* reto = ActualReto();
  const bool streakMet = reto && reto->tipoReto == Reto::etipoReto::hangman_seguidas &&
                         currentScore_ >= reto->iNumVariable;
  // Holds the new length of the flawless streak, or nothing if it did not grow. At most one of the
  // two challenges is therefore reported for a word.
  std::optional<int> flawless;
  if (!streakMet && round_.Flawless()) {
    flawless = SecurePrefs().AddAndSave(TodaysFlawlessStreakKey());
  }
  SecurePrefs().Save();

  // The callback below runs after this method has returned, so it captures its values as copies.
  const int score = currentScore_;
  ending_ = StartRoutine(EndOfWord(
      true, {.result = EndGamePopUpType::win,
             .score = score,
             .best = maxScore_,
             .new_best = newRecord,
             .event = game_result::kWin,
             .challenge = {this, [streakMet, flawless](int streak) {
                             if (streakMet) {
                               MeetTargetChallenge(Reto::etipoReto::hangman_seguidas, streak);
                             } else if (flawless) {
                               MeetTargetChallenge(Reto::etipoReto::hangman_sinerrores, *flawless);
                             }
                           }}}));
}

void HM_GameManager::YouFailed() {
  parts_.word.ShowFailedWord();
  ToggleHideSettingHomeButtons(false);
  parts_.clueButton.SetShown(false);
  AdvanceTutorial();

  // The pop-up tells of the streak that has just ended, a record when it equals one: a streak of
  // nothing is none.
  const int streak = SecurePrefs().GetCount(TodaysWinStreakKey());
  const int record = Prefs().GetCount(GameManager::PP_Hangman_maxScore);
  SecurePrefs().SetInt(TodaysWinStreakKey(), 0);
  SecurePrefs().SetInt(TodaysFlawlessStreakKey(), 0);
  SecurePrefs().Save();
  ending_ = StartRoutine(EndOfWord(false, {.result = EndGamePopUpType::lose,
                                           .score = streak,
                                           .best = record,
                                           .new_best = streak > 0 && streak == record,
                                           .event = game_result::kLose}));
}

// Called after a lost word as well as a solved one, so a failed tutorial word is not repeated.
// With five words the last index is 4, and the fifth call raises the level to 5 and completes the
// tutorial.
void HM_GameManager::AdvanceTutorial() {
  if (!tutorialCompleted_) {
    Prefs().SetInt(GameManager::PP_Hangman_tutoriallevel, ++tutoriallevel_);
    if (tutoriallevel_ > maxTutorialLevel_) {
      tutorialCompleted_ = true;
      Prefs().SetInt(GameManager::PP_Hangman_tutorialCompleted, 1);
    }
  }
  // Saving stands outside the condition, because WellDone relies on it for the record after the
  // tutorial too.
  Prefs().Save();
}

// `end` is taken by value: the routine outlives its caller, and a reference to the caller's
// temporary would dangle after the first wait.
Routine HM_GameManager::EndOfWord(bool won, MatchEnd end) {
  co_await Seconds(kBeforeScene);
  won ? PlayWinAnimation() : PlayFailAnimation();
  co_await Seconds(GallowsView::kAnimationSeconds);
  FinishMatch(end);
}

void HM_GameManager::PlayWinAnimation() {
  // After a win the banner stays until the scene starts; after a loss LetraMal has already removed
  // it.
  ads::RemoveBanner();
  // The upper bound is exclusive, hence the + 1. A scene added to the enum is drawn only if it
  // stands between these two names.
  parts_.gallows.PlayWin(static_cast<GallowsView::WinAnimations>(
      Random().Range(GallowsView::Hamaca, GallowsView::FuegosArtificiales + 1)));
}

void HM_GameManager::PlayFailAnimation() {
  parts_.gallows.PlayFail(static_cast<GallowsView::LoseAnimations>(
      Random().Range(GallowsView::Piano, GallowsView::Caida + 1)));
}

void HM_GameManager::PressClueButton() {
  if (round_.Over() || !currentWord_) return;
  // UseClue is passed as an action for the aid to run, so it makes its own checks instead of
  // relying on those above.
  PressAidButton(clue_aid_, parts_.clueButton, {this, &HM_GameManager::UseClue});
}

void HM_GameManager::UseClue() {
  if (!currentDictionary_) return;
  const std::optional<char32_t> key = round_.ClueKey(*currentDictionary_);
  // Without a key for the letter the clue ends here, before its sound is played.
  if (!key || !parts_.keyboard.KeyOf(*key)) return;
  PlaySound(kClueClip);
  PressLetter(*key);
}

void HM_GameManager::ResetRounds() {
  currentScore_ = 0;
  Prefs().SetInt(GameManager::PP_Hangman_currentScore, 1);
  Prefs().Save();
}

void HM_GameManager::Restart() {
  // The streak is cleared first, because InitGame prints currentScore_.
  ResetRounds();
  InitGame();
}

}  // namespace merivalo::hangman
