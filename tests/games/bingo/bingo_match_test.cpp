/*
 * Plays whole bingo scenes through the session, tapping what a player would tap, and reads the
 * outcome from the controller, its views and the stored preferences. Open starts the scene and
 * returns once the match is moving; most tests then wait out the draw, whose balls come from the
 * controller's drum. Opening the scene a second time shows what was really stored and what lived
 * only in the match.
 */
#include <fmt/format.h>

#include "engine/audio/clip.h"
#include "engine/prefs/prefs.h"
#include "games/bingo/card_view.h"
#include "games/bingo/controller.h"
#include "games/bingo/speed_panel.h"
#include "games/bingo/standings_view.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "support/challenge_test.h"

namespace merivalo::bingo {
namespace {

class BingoMatch : public ChallengeTest {
 protected:
  // Looked up on each call, because StartGame replaces the scene within a test and a kept
  // reference could outlive its controller.
  static Ctrl_Bingo& Game() { return *Ctrl_Bingo::Instance; }
  static int Drawn() { return static_cast<int>(Game().Drum().lBolasSalidas.size()); }

  void Open() {
    ASSERT_TRUE(StartGame("Bingo"));
    ASSERT_TRUE(session->WaitUntil([] { return Game().Moving(); }, 5));
  }

  // Daubs what has been called and claims what the card holds, as a player would.
  void PlayOn() {
    // The free cell holds 0 and is skipped, as are numbers already marked.
    const Ctrl_Carton& card = Game().Card();
    for (const Cell cell : kCard.Cells()) {
      const int number = card.carton().At(cell);
      if (number != 0 && !card.Tachado(cell) && Game().Drum().BolaSalida(number)) {
        session->Tap(card.WorldCenterOf(cell));
      }
    }
    const Carton& mine = card.carton();
    // The prizes are worked out from the drawn balls before the tap, since a claim that holds
    // nothing would lock the button.
    if (Game().MayClaim() &&
        !PrizesOf(std::span(&mine, 1), Game().Drum(), Game().Available()).empty()) {
      session->Tap(Game().BingoButton().object());
    }
  }
};

TEST_F(BingoMatch, EveryVoiceHasEveryNumberInTheAppsSoundFormat) {
  Open();
  for (const char* voice : {"en", "es", "fr", "pt", "it"}) {
    // Starts at 0 and includes kBalls, so each voice needs 76 clips.
    for (int number = 0; number <= kBalls; ++number) {
      const Clip clip(fmt::format("bingo_voice_{}/{}", voice, number));
      EXPECT_GT(clip.Length(), 0.1f) << clip.Name();
      EXPECT_LT(clip.Length(), 3) << clip.Name();
    }
  }
}

TEST_F(BingoMatch, BallsComeEverySevenSecondsAtSpeedOneAndWaitForThePause) {
  Open();
  ASSERT_EQ(Game().Speed(), 1);
  session->Wait(6.5f);
  EXPECT_EQ(Drawn(), 0);
  session->Wait(1);
  EXPECT_EQ(Drawn(), 1);
  session->Wait(3);
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(30);
  EXPECT_EQ(Drawn(), 1) << "no ball while the pause menu is open";
  // The pause came about 3.5 seconds before the next ball. It is due within 5 seconds only if the
  // countdown goes on where it stopped; a fresh one would take 7.
  ASSERT_TRUE(session->Tap("Resume"));
  EXPECT_TRUE(session->WaitUntil([] { return Drawn() == 2; }, 5));
}

TEST_F(BingoMatch, AWrongClaimLocksTheButtonLongerEachTime) {
  Open();
  // The claims are wrong because at most one ball is out by the second, and the smallest prizes
  // need four. For 7 the button is looked at 0.6, 7.3 and 7.7 seconds after the tap, which leaves
  // room for the claim's own delay before the lock begins.
  for (const float locked : {7.f, 10.f}) {
    ASSERT_TRUE(Game().MayClaim());
    ASSERT_TRUE(session->Tap(Game().BingoButton().object()));
    session->Wait(0.6f);
    EXPECT_FALSE(Game().MayClaim());
    session->Wait(locked - 0.3f);
    EXPECT_FALSE(Game().MayClaim()) << locked;
    session->Wait(0.4f);
    EXPECT_TRUE(Game().MayClaim()) << locked;
  }
  EXPECT_EQ(Game().WrongClaims(), 2);
  EXPECT_EQ(Game().Score(), 0);
}

TEST_F(BingoMatch, TheFreeCorrectionSetsEveryMarkRightAndIsSpentForGood) {
  Open();
  // Three balls take about 21 seconds at speed 1, and leave most of the card's 24 numbers
  // uncalled, so a wrong cell is sure to be found.
  ASSERT_TRUE(session->WaitUntil([] { return Drawn() >= 3; }, 30));
  const Ctrl_Carton& card = Game().Card();
  // A mark on a number that has not been called, and none on those that have.
  Cell wrong{};
  for (const Cell cell : kCard.Cells()) {
    const int number = card.carton().At(cell);
    if (number != 0 && !Game().Drum().BolaSalida(number)) wrong = cell;
  }
  session->Tap(card.WorldCenterOf(wrong));
  ASSERT_TRUE(card.Tachado(wrong));
  ASSERT_TRUE(session->TapWhenReady("Correct", 10));
  // The marks are set right over some time, so the test waits for the last error to go.
  ASSERT_TRUE(session->WaitUntil([&] { return !card.HayAlgunError(Game().Drum()); }, 10));
  EXPECT_FALSE(card.Tachado(wrong));
  EXPECT_EQ(Prefs().GetInt(Ctrl_Bingo::kRewardedKey), 1);
  EXPECT_TRUE(Game().Correction().AdMark().ActiveSelf());
  ASSERT_TRUE(StartGame("Bingo"));
  EXPECT_TRUE(Game().Correction().AdMark().ActiveSelf()) << "spent for good, not for the match";
}

TEST_F(BingoMatch, TheSpeedIsKeptInTheEncryptedStore) {
  Open();
  ASSERT_TRUE(session->Tap(Game().SpeedButton().object()));
  EXPECT_EQ(Game().Speed(), 1.5f);
  EXPECT_EQ(SecurePrefs().GetFloat(Ctrl_Bingo::kSpeedKey), 1.5f);
  // The plain store must not hold the key as well.
  EXPECT_FALSE(Prefs().HasKey(Ctrl_Bingo::kSpeedKey));
  ASSERT_TRUE(StartGame("Bingo"));
  EXPECT_EQ(Game().Speed(), 1.5f) << "read again with the scene";
}

TEST_F(BingoMatch, TheSpeedPanelGoesRoundFromOneWhateverIsStored) {
  Open();
  SecurePrefs().SetFloat(Ctrl_Bingo::kSpeedKey, 2);
  // The speed is read when the scene opens, so the value just stored needs a second opening to
  // take effect.
  Open();
  ASSERT_EQ(Game().Speed(), 2);
  Ctrl_PanelVelocidades& panel = Game().PanelVelocidades();
  // The panel's index does not follow the speed: it stands at 1, the place of speed 1, although
  // the match runs at 2. Four taps lead through 1.5, 2 and 0.5 back to 1.
  EXPECT_EQ(panel.Index(), 1);
  for (const float expected : {1.5f, 2.f, 0.5f, 1.f}) {
    ASSERT_TRUE(session->Tap(panel.Button().object()));
    EXPECT_EQ(Game().Speed(), expected);
    EXPECT_EQ(SecurePrefs().GetFloat(Ctrl_Bingo::kSpeedKey), expected);
  }
  ASSERT_TRUE(session->Tap(Game().SpeedButton().object()));
  EXPECT_EQ(Game().Speed(), 1.5f) << "the speed button goes on from the speed now set";
  EXPECT_EQ(panel.Index(), 1) << "and leaves the panel's own round alone";
}

TEST_F(BingoMatch, TheStandingsPlaceTheRowsAndCrownTheFirst) {
  Open();
  Ctrl_FinPartida& standings = Game().FinPartida();
  const std::vector<ePremio> mine{ePremio::line, ePremio::corners};
  std::vector<BotGame> bots(3);
  // Two points for the player, 101 for this bot and none for the other two.
  bots[1].lPremios = {ePremio::column, ePremio::bingo};
  standings.Rellenar(mine, bots);
  standings.Mostrar(7, 25, mine);
  session->Wait(1);
  EXPECT_TRUE(standings.Window().Shown());
  for (const ePremio prize : kPrizes) {
    const bool won = std::ranges::find(mine, prize) != mine.end();
    EXPECT_EQ(standings.PrizeShown(prize), won) << NameOf(prize);
    EXPECT_EQ(standings.Rows()[0]->Covered(prize), !won) << NameOf(prize);
  }
  // Rows keep the order in which they were filled, the player first and then the bots, so bots[1]
  // is row 2. Its place shows in the text and in the sibling index, which moves it to the top.
  const Ctrl_FInPosJugador& first = *standings.Rows()[2];
  EXPECT_EQ(first.PlaceText(), "1");
  EXPECT_TRUE(first.CrownShown());
  EXPECT_EQ(first.object().SiblingIndex(), 0);
  EXPECT_EQ(first.Row().totals.points, 101);
  const Ctrl_FInPosJugador& player = *standings.Rows()[0];
  EXPECT_EQ(player.PlaceText(), "2");
  EXPECT_FALSE(player.CrownShown());
  EXPECT_EQ(player.Row().name, Ctrl_Bingo::kNoName);
  // The bots at 0 and 2 tie without points; the later one comes fourth.
  EXPECT_EQ(standings.Rows()[3]->PlaceText(), "4") << "equal scores keep their order";
}

TEST_F(BingoMatch, AMatchEndsWithTheBingoAndScoresTheCardsWon) {
  StartWithChallenge(MiniGames::BINGO, Reto::etipoReto::bingo_completed, 1);
  ASSERT_TRUE(session->WaitUntil([] { return Game().Moving(); }, 5));
  while (Game().Speed() < 2) session->Tap(Game().SpeedButton().object());
  // At most 4000 * 0.25 = 1000 seconds of play, so a match that hangs fails below instead of
  // running on.
  for (int step = 0; step < 4000 && !Game().Over() && !HasFatalFailure(); ++step) {
    // The interstitial after each prize stands in the way.
    if (!session->Dismiss()) PlayOn();
    session->Wait(0.25f);
  }
  ASSERT_TRUE(Game().Over()) << Drawn() << " balls, at " << session->Seconds() << " s, moving "
                             << Game().Moving();
  // A match is over when the bingo is gone, whether or not other prizes are left.
  EXPECT_TRUE(Game().Available().empty() ||
              std::ranges::find(Game().Available(), ePremio::bingo) == Game().Available().end());
  ASSERT_TRUE(session->DismissUntil([] { return EndPopUp() != nullptr; }, 20));
  // No record was stored before, so the first score above 0 becomes it.
  EXPECT_EQ(Prefs().GetInt(Ctrl_Bingo::kRecordKey), Game().Score());
  EXPECT_GT(Game().Score(), 0) << "a player who claims at once wins something";
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
  const std::vector<Standing> standings = Game().Standings();
  const auto mine = std::ranges::find(standings, std::string(Ctrl_Bingo::kNoName), &Standing::name);
  ASSERT_NE(mine, standings.end()) << "no name is stored";
  EXPECT_GT(mine->totals.points, 0);
}

}  // namespace
}  // namespace merivalo::bingo
