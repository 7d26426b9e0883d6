/*
 * Plays whole hangman matches through a test session, with taps, waits, pop-ups, advertisements
 * and stored preferences. The fixture reads the hidden word from the running round and sorts the
 * keyboard's keys into right and wrong ones, so it can win or lose whatever word is drawn. A test
 * starts a match, ends its word, and then checks the pop-up, the streaks and record, or the count
 * of met challenges. The helpers work on the current round, so Again has to follow an ended word
 * before they can play another.
 */
#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/prefs/prefs.h"
#include "games/words/hangman/controller.h"
#include "games/words/hangman/gallows_view.h"
#include "games/words/hangman/keyboard_view.h"
#include "services/ads/ads_manager.h"
#include "shell/kit/aid_button.h"
#include "support/challenge_test.h"

namespace merivalo::hangman {
namespace {

using Kind = Reto::etipoReto;

// The session's calendar starts on 2026-03-05.
constexpr char kWinStreak[] = "hangman_ganas_seguidas_2026_3_5";
constexpr char kFlawless[] = "hangman_sinfallos_seguidas_2026_3_5";

// The static helpers go through HM_GameManager::Instance at each call, so they follow the match
// that is running now, and lambdas without a capture can use them too.
class HangmanMatch : public ChallengeTest {
 protected:
  void Start(Kind kind = Kind::snake_puntos, int target = 0) {
    StartWithChallenge(MiniGames::HANGMAN, kind, target);
  }
  // Past the words that every new player begins with.
  void StartPastTheTutorial(Kind kind = Kind::snake_puntos, int target = 0) {
    // The flag is saved after Start, and Again then opens a second match that finds it set. The
    // word of the first match is left unplayed.
    Start(kind, target);
    Prefs().SaveInt("Hangman_TutorialCompleted", 1);
    Again();
  }
  void Again() {
    ASSERT_TRUE(StartGame("Hangman"));
    session->Wait(0.5f);
  }

  static HM_GameManager& Game() { return *HM_GameManager::Instance; }
  static const Round& CurrentRound() { return Game().CurrentRound(); }
  // The slots run from the last letter to the first, so putting each one in front restores the
  // reading order.
  static std::u32string Word() {
    std::u32string word;
    for (const Slot& slot : CurrentRound().Word().Slots()) word.insert(word.begin(), slot.letter);
    return word;
  }
  // Each key is tried on a fresh HiddenWord, so the answer depends on the word alone: keys already
  // pressed are listed too, and the real round is not touched. The list keeps the keyboard's
  // order.
  static std::vector<char32_t> Keys(bool right) {
    std::vector<char32_t> keys;
    for (const HM_LetterButton* key : Game().Keyboard().Keys()) {
      HiddenWord probe(Word());
      if (probe.CheckLetter(key->getLetter(), *Game().CurrentDictionary()) == right) {
        keys.push_back(key->getLetter());
      }
    }
    return keys;
  }
  bool Press(char32_t letter) { return session->Tap(Game().Keyboard().KeyOf(letter)->object()); }
  // Presses the first `mistakes` wrong keys and then the right ones. Solve(1) presses one wrong
  // key, after which the counter is 0 and the other wrong keys are skipped. The count must stay
  // below GallowsView::kParts, or the word is lost before a right key is pressed.
  void Solve(int mistakes = 0) {
    for (const char32_t key : Keys(false)) {
      if (mistakes-- > 0) Press(key);
    }
    for (const char32_t key : Keys(true)) Press(key);
  }
  // Goes on through all wrong keys, also after the loss, so it relies on the ended round to ignore
  // the rest.
  void Lose() {
    for (const char32_t key : Keys(false)) Press(key);
  }
  // The word's scene plays before the pop-up.
  void AwaitPopUp() {
    ASSERT_TRUE(session->WaitUntil([] { return EndPopUp() != nullptr; }, 5));
  }

  // The default of -1 tells a streak that was never stored from one that was set back to 0.
  static int Secure(const char* key) { return SecurePrefs().GetInt(key, -1); }
};

TEST_F(HangmanMatch, TheFirstWordsAreTheTutorialsInFileOrderAndALostOneCountsToo) {
  Start();
  EXPECT_EQ(Word(), U"APPLE");
  Lose();
  EXPECT_EQ(CurrentRound().GetState(), Round::State::Lost);
  EXPECT_EQ(Game().Gallows().PartsShown(), GallowsView::kParts);
  AwaitPopUp();
  EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::lose);
  Again();
  EXPECT_EQ(Word(), U"TIGER");
  Solve();
  // There is no AwaitPopUp here, so a word has to count towards the tutorial even if its pop-up
  // was never awaited.
  Again();
  EXPECT_EQ(Word(), U"WINDOW");
  Solve();
  EXPECT_TRUE(Game().TutorialCompleted());
  EXPECT_EQ(Prefs().GetInt("Hangman_TutorialCompleted"), 1);
  Again();
  EXPECT_NE(Word(), U"APPLE");
}

TEST_F(HangmanMatch, KeysAndCluesDoNothingOnceTheWordIsLostOrUsed) {
  StartPastTheTutorial();
  const std::vector<char32_t> wrong = Keys(false);
  Press(wrong[0]);
  EXPECT_FALSE(session->CanTap(Game().Keyboard().KeyOf(wrong[0])->object()));
  // The used key can no longer be tapped, so the game is called directly to show that the round
  // itself refuses a repeat: the mistakes stay at 1.
  Game().PressLetter(wrong[0]);
  EXPECT_EQ(CurrentRound().Mistakes(), 1);
  EXPECT_EQ(Game().Gallows().PartsShown(), 1);
  // One part is already drawn, so the loop starts at 1 and adds the kParts - 1 mistakes that are
  // left.
  for (int part = 1; part < GallowsView::kParts; ++part) Game().PressLetter(wrong[part]);
  ASSERT_EQ(CurrentRound().GetState(), Round::State::Lost);
  EXPECT_EQ(Game().Gallows().PartsShown(), GallowsView::kParts);
  Game().UseClue();
  Game().PressLetter(Keys(true)[0]);
  // wrong[0] to wrong[kParts - 1] are spent, so this is the first wrong key not yet pressed. It
  // would add a mistake if the round were still open.
  Game().PressLetter(wrong[GallowsView::kParts]);
  EXPECT_EQ(CurrentRound().GetState(), Round::State::Lost);
  EXPECT_EQ(CurrentRound().Mistakes(), GallowsView::kParts);
  EXPECT_EQ(Game().Gallows().PartsShown(), GallowsView::kParts);
  // An advertisement that loads now brings no clue back.
  Orvendel::AdsManager::OnRewardedLoaded();
  EXPECT_FALSE(Scenes::Find("Clue")->Get<AidButton>()->Shown());
  AwaitPopUp();
  EXPECT_GE(Game().Gallows().Playing(), GallowsView::Piano);
}

TEST_F(HangmanMatch, TodaysStreakIsStoredAndALossShowsTheOneThatEnded) {
  StartPastTheTutorial();
  for (int win = 1; win <= 2; ++win) {
    Solve();
    AwaitPopUp();
    EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::win);
    EXPECT_EQ(Secure(kWinStreak), win);
    EXPECT_EQ(Prefs().GetInt("Hangman_MaxScore"), win);
    EXPECT_EQ(Secure(kFlawless), win);
    Again();
  }
  EXPECT_EQ(Game().CurrentScore(), 2);
  // A third win with one mistake: the win streak goes on to 3, while the flawless streak falls
  // from 2 to 0.
  Solve(1);
  EXPECT_EQ(Secure(kFlawless), 0);
  Again();
  Lose();
  AwaitPopUp();
  EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::lose);
  // It shows the streak of three, which equals the record.
  const Object* new_record = Scenes::Root().FindDescendant("NewRecord");
  EXPECT_TRUE(new_record && new_record->Active());
  // The loss clears the stored streak but not the record, which stays at 3.
  EXPECT_EQ(Secure(kWinStreak), 0);
  EXPECT_EQ(Prefs().GetInt("Hangman_MaxScore"), 3);

  // Another day starts from nothing.
  SetCalendar(CalendarNow() + std::chrono::days(1));
  Again();
  EXPECT_EQ(Game().CurrentScore(), 0);
}

TEST_F(HangmanMatch, AWordLostWithoutAStreakIsNoRecord) {
  StartPastTheTutorial();
  Lose();
  AwaitPopUp();
  const Object* new_record = Scenes::Root().FindDescendant("NewRecord");
  // The object may be absent or merely inactive; both count as not shown.
  EXPECT_FALSE(new_record && new_record->Active());
}

TEST_F(HangmanMatch, ARestartStartsTheStreakFromNothing) {
  StartPastTheTutorial();
  Solve();
  Again();
  ASSERT_EQ(Game().CurrentScore(), 1);
  const std::u32string before = Word();
  ASSERT_TRUE(session->Tap("Restart"));
  session->Wait(1);
  // The running streak drops to 0 although Hangman_CurScore still holds 1, so the two must not be
  // taken for the same value.
  EXPECT_EQ(Game().CurrentScore(), 0);
  EXPECT_EQ(Prefs().GetInt("Hangman_CurScore"), 1);
  EXPECT_NE(Word(), before);
  Solve();
  // One win came before the restart and one after it. A streak carried over would be 2 here.
  EXPECT_EQ(Secure(kWinStreak), 1);
}

TEST_F(HangmanMatch, TheFirstClueIsFreeAndALastLetterByClueWinsTheWord) {
  StartPastTheTutorial();
  std::vector<char32_t> right = Keys(true);
  // Leaves out the last right key, so one letter is still hidden for the clue. Writing key + 1 on
  // the left avoids size() - 1, which would wrap round on an empty list.
  for (size_t key = 0; key + 1 < right.size(); ++key) Press(right[key]);
  ASSERT_TRUE(session->TapWhenReady("Clue"));
  EXPECT_EQ(CurrentRound().GetState(), Round::State::Solved);
  EXPECT_EQ(Prefs().GetInt("Hangman_rewarded"), 1);
  AwaitPopUp();
  // A letter given by a clue is no mistake, so the word still counts as flawless.
  EXPECT_EQ(Secure(kFlawless), 1);

  Again();
  // Now it costs an advertisement.
  const auto used = [] {
    return std::ranges::count_if(Game().Keyboard().Keys(), &HM_LetterButton::IsUsed);
  };
  ASSERT_TRUE(session->TapWhenReady("Clue"));
  // The tap alone presses no key; the clue comes only after the advertisement has been watched and
  // the session has settled.
  EXPECT_EQ(used(), 0);
  ASSERT_TRUE(session->WatchAd() && session->Settle());
  EXPECT_EQ(used(), 1);
}

TEST_F(HangmanMatch, TheStreakChallengeIsMetOnTheThirdWinAndLeavesTheFlawlessStreak) {
  StartPastTheTutorial(Kind::hangman_seguidas, 3);
  for (int win = 1; win <= 3; ++win) {
    Solve();
    AwaitPopUp();
    EXPECT_EQ(RetosManager::Instance->CompletedToday(), win == 3 ? 1 : 0);
    Again();
  }
  // Three flawless wins leave 2 here: the win that meets the challenge does not raise this streak.
  EXPECT_EQ(Secure(kFlawless), 2);
}

TEST_F(HangmanMatch, TheFlawlessChallengeCountsOnlyWordsWithoutAWrongKey) {
  StartPastTheTutorial(Kind::hangman_sinerrores, 2);
  Solve();
  AwaitPopUp();
  Again();
  Solve(1);
  AwaitPopUp();
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 0);
  Again();
  Solve();
  AwaitPopUp();
  // Two flawless words have been won by now, but the one with a mistake lies between them. The
  // count began again after it, so the target of 2 is met only by the next word.
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 0);
  Again();
  Solve();
  AwaitPopUp();
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
}

TEST_F(HangmanMatch, AnotherLanguageBringsAnotherWord) {
  StartPastTheTutorial();
  const std::u32string before = Word();
  ASSERT_TRUE(session->TapWhenReady("OpenSettings"));
  ASSERT_TRUE(session->TapWhenReady("Header/Close"));
  session->Wait(1);
  EXPECT_EQ(Word(), before);
  ASSERT_TRUE(session->TapWhenReady("OpenSettings"));
  ASSERT_TRUE(session->TapWhenReady("RU"));
  ASSERT_TRUE(session->TapWhenReady("Header/Close"));
  session->Wait(1);
  // Ё is U+0401 and comes before А to Я (U+0410 to U+042F) in Unicode, so it is the lower bound
  // for the Russian capitals. A Latin letter falls below it.
  EXPECT_TRUE(std::ranges::all_of(Word(), [](char32_t letter) { return letter >= U'Ё'; }));
  EXPECT_EQ(Game().Keyboard().Keys().size(), 33);
}

}  // namespace
}  // namespace merivalo::hangman
