/*
 * Plays whole word search games through a simulated session: taps, drags and waits go in, and the
 * tests read back the puzzle, the found words and the drawn lines. The fixture starts a match,
 * with or without a challenge, and its helpers look the game up through its singleton on each
 * call, so they follow it through a restart or a change of puzzle. Words are marked by dragging
 * between the world positions of their end letters, which ties the puzzle's data to the screen.
 * Around the match itself, the tests cover clues, settings, sound, leaving, challenges and the
 * crown rush.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "engine/render/draw_order.h"
#include "games/words/word_search/controller.h"
#include "services/rating/rate_window_system.h"
#include "support/challenge_test.h"

namespace merivalo::word_search {
namespace {

using Kind = Reto::etipoReto;

class WordSearchMatch : public ChallengeTest {
 protected:
  void Start(Kind kind = Kind::snake_puntos, int target = 0) {
    StartWithChallenge(MiniGames::WORD_SEARCH, kind, target);
  }

  static WS_GameManager& Game() { return *WS_GameManager::Instance; }
  static std::u32string Letters() { return Game().CurrentPuzzle().panel_; }
  static int Size() { return Game().CurrentPuzzle().GRID_SIZE; }
  static long Found() { return std::ranges::count(Game().List().Found(), true); }
  static size_t Lines() { return FindAll("Game/Body/BoardArea/Fit/Board/Face/Lines/Line").size(); }
  // Worked out for the puzzle now in play, so a place taken before a change of puzzle no longer
  // fits after it.
  static auto Place(int word) { return Game().CurrentPuzzle().wordList_[word].Extent(Size()); }
  static Vec2 At(WS_Square square) { return Game().Grid().Letter(square).object().WorldPosition(); }
  static Color InkAt(WS_Square square) { return Game().Grid().Letter(square).Text().style.color; }

  void Mark(int word) { session->Drag(At(Place(word).start), At(Place(word).end), 0); }
  void Solve() {
    for (int word = 0; word < std::ssize(Game().CurrentPuzzle().wordList_); ++word) Mark(word);
    session->Step(3);
  }

  // Taps the buttons in the order given, between opening and closing the settings. A failed
  // ASSERT_TRUE leaves only this helper, so the calling test still runs on.
  void InSettings(std::initializer_list<const char*> buttons) {
    ASSERT_TRUE(session->TapWhenReady("OpenSettings"));
    for (const char* button : buttons) ASSERT_TRUE(session->TapWhenReady(button)) << button;
    ASSERT_TRUE(session->TapWhenReady("Header/Close"));
    session->Wait(1);
  }
};

TEST_F(WordSearchMatch, OnlyALineThatSpellsANewWordStays) {
  Start();
  const auto squares = Place(0).Squares();
  // Square 1 lies between squares 0 and 2, so its ink shows whether the drag below is drawn as a
  // selection and whether that is undone on release.
  const Color normal = InkAt(squares[1]);
  session->Press(At(squares[0]));
  session->Move(At(squares[2]));
  EXPECT_NE(InkAt(squares[1]), normal);
  session->Release();
  EXPECT_EQ(InkAt(squares[1]), normal);
  EXPECT_EQ(Lines(), 0);

  // It counts before the finger lifts, and from either end.
  session->Press(At(squares.back()));
  session->Move(At(squares[0]));
  EXPECT_EQ(Found(), 1);
  session->Release();
  // The word is marked a second time, now from its first letter, and must add neither to the count
  // nor to the lines.
  Mark(0);
  EXPECT_EQ(Found(), 1);
  EXPECT_EQ(Lines(), 1);
  EXPECT_NE(InkAt(squares[1]), normal);
}

TEST_F(WordSearchMatch, ThePraiseNeverCoversTheWordListOnTheShortestCanvas) {
  options.engine.screen_size = {360, 480};
  Start();
  Mark(0);
  bool praised = false;
  // The pill comes and goes by itself, so each of the 90 frames is checked. One at an alpha of
  // 0.05 or less counts as unseen, and `praised` keeps the test from passing when no pill shows at
  // all.
  for (int frame = 0; frame < 90; ++frame) {
    session->Step();
    std::vector<Rect> words;
    std::optional<Rect> pill;
    for (const Placed& placed : DrawOrder()) {
      if (placed.object->name == "Word") words.push_back(placed.WorldRect());
      if (placed.object->name == "Pill" && placed.alpha > 0.05f) pill = placed.WorldRect();
    }
    if (!pill) continue;
    praised = true;
    for (const Rect& word : words) EXPECT_FALSE(pill->Overlaps(word)) << "frame " << frame;
  }
  EXPECT_TRUE(praised);
}

TEST_F(WordSearchMatch, CluesAreFreeAtFirstAndAgainInANewPuzzle) {
  Start();
  Mark(0);
  // One word marked by hand and two clues make 3. The third tap adds nothing until the
  // advertisement has been watched, which brings the count to 4.
  ASSERT_TRUE(session->Tap("Clue") && session->Tap("Clue"));
  EXPECT_EQ(Found(), 3);
  ASSERT_TRUE(session->TapWhenReady("Clue"));
  EXPECT_EQ(Found(), 3);
  ASSERT_TRUE(session->WatchAd() && session->Settle());
  EXPECT_EQ(Found(), 4);

  ASSERT_TRUE(session->Tap("Restart") && session->Settle());
  EXPECT_EQ(Lines(), 0);
  ASSERT_TRUE(session->Tap("Clue"));
  EXPECT_EQ(Found(), 1);
}

TEST_F(WordSearchMatch, OnlyAnotherSizeOrLanguageReplacesThePuzzle) {
  Start();
  const std::u32string first = Letters();
  // Hard and then Easy in one visit ends at the size it began with, so the letters must stay.
  // Reading the sound setting with a default of 1 makes an entry that was not written fail too.
  InSettings({"Hard", "Easy", "No"});
  EXPECT_EQ(Letters(), first);
  EXPECT_EQ(Prefs().GetInt("SoundAndMusic", 1), 0);

  InSettings({"Hard"});
  EXPECT_EQ(Size(), 10);
  EXPECT_EQ(Prefs().GetInt("WordSearch_Difficulty"), 10);
  InSettings({"RU"});
  // Ё is U+0401 and comes before the block from А to Я, so it is the lowest Russian capital, and
  // Latin letters lie below it.
  EXPECT_TRUE(std::ranges::all_of(Letters(), [](char32_t letter) { return letter >= U'Ё'; }));

  // The stored size is not read back, and the tutorial comes only once.
  ASSERT_TRUE(session->Open("WordSearch"));
  EXPECT_EQ(Size(), 8);
  session->Wait(1);
  EXPECT_FALSE(session->CanTap("Next"));
}

TEST_F(WordSearchMatch, AMarkSoundsWhenChosenButNotWhenThePanelOpens) {
  Start();
  // Gives the number of sources that are playing, which serves as a condition because zero counts
  // as false.
  const auto sounding = [] {
    return std::ranges::count_if(Scenes::Root().GetAllInChildren<AudioSource>(),
                                 &AudioSource::IsPlaying);
  };
  ASSERT_TRUE(session->Tap("OpenSettings"));
  EXPECT_FALSE(session->WaitUntil(sounding, 1));
  for (const char* button : {"Medium", "Easy"}) {
    ASSERT_TRUE(session->Tap(button));
    EXPECT_TRUE(session->WaitUntil(sounding, 0.1f)) << button;
    // Lets the sound run out, so that the next button is not credited with it.
    session->Wait(4);
  }
  ASSERT_TRUE(session->Tap("No"));
  EXPECT_FALSE(session->WaitUntil(sounding, 1));
}

TEST_F(WordSearchMatch, BackClosesTheSettingsAndHomeAbandonsTheGame) {
  Start();
  ASSERT_TRUE(session->Tap("OpenSettings"));
  session->Wait(1);
  session->Key(Key::Back);
  session->Wait(5);
  ASSERT_TRUE(session->Tap("Leave"));
  session->Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), kMenuScene);
  EXPECT_EQ(CountEvents({"end_game", "abandon"}), 1);
  EXPECT_EQ(CountEvents({"home", "WordSearch_screen"}), 1);
}

TEST_F(WordSearchMatch, TheNextLevelComesOnceItIsAllowedAndOffersTheRateWindow) {
  Start();
  RateWindowSystem::Instance->rateWindowReadyToShow_ = true;
  // The refused press comes first and must change nothing; the same press, once allowed, brings
  // both new letters and the window.
  for (const bool allowed : {false, true}) {
    const std::u32string before = Letters();
    Game().CanPressNextButton = allowed;
    Game().PressNextLevelButton();
    session->Wait(1);
    EXPECT_EQ(Letters() != before, allowed);
    EXPECT_EQ(RateWindowSystem::Instance->IsWindowOpen(), allowed);
  }
}

TEST_F(WordSearchMatch, ASizeChallengeSetsTheSizeAndIsMetOnlyAtThatSize) {
  Start(Kind::wordsearch_tamano, 9);
  EXPECT_EQ(Size(), 9);
  // Easy is 8 squares wide, so the puzzle is won but the target of 9 is missed. Starting the game
  // again brings the challenge's size back.
  InSettings({"Easy"});
  Solve();
  EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::win);
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 0);
  ASSERT_TRUE(StartGame("WordSearch"));
  Solve();
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
}

TEST_F(WordSearchMatch, ATimeChallengeCountsFromTheStartOfThePuzzle) {
  Start(Kind::wordsearch_tiempo, 20);
  // One second past the target of 20. The second start must set the count back, or the quick
  // solution after it would be late as well.
  session->Wait(21);
  Solve();
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 0);
  ASSERT_TRUE(StartGame("WordSearch"));
  Solve();
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
}

TEST_F(WordSearchMatch, InCrownRushEveryWordOfTheFirstPuzzleGivesACrown) {
  Start();
  CrownRushManager& rush = *CrownRushManager::Instance;
  rush.activo = true;
  ASSERT_TRUE(StartGame("WordSearch"));
  session->Wait(4);
  EXPECT_FALSE(session->CanTap("Restart") || session->CanTap("OpenSettings"));
  Solve();
  session->Wait(1.1f);
  EXPECT_EQ(rush.iCrowns, Found());
  EXPECT_EQ(rush.iJuego, 1);
  // Unlike a match won outside the rush, a finished puzzle here brings up no end window.
  EXPECT_FALSE(EndPopUp());
}

}  // namespace
}  // namespace merivalo::word_search
