/*
 * Tests how the manager draws three challenges a day and an additional one, stores them, counts
 * completions and sets the prizes, along with the helpers that games call and the parser of
 * challenge records. Most tests fill a small list of records, put preferences in the state an
 * earlier run might have left, and call Create. A record's target tells which record was chosen,
 * so expected draws are written as lists of positions.
 */
#include "shell/challenges/retos_manager.h"

#include <set>

#include "engine/core/calendar.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "shell/root/catalogue.h"
#include "shell/root/game_manager.h"
#include "shell/texts/translate.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

using enum MiniGames;
using Kind = Reto::etipoReto;
using Numbers = std::vector<int>;

// Every game has an easy and a hard challenge, and a challenge's target is its position in the
// list.
class Challenges : public EngineTest {
 protected:
  void SetUp() override {
    InitSecurePrefs("password", "salt");
    // The fixed date makes the stored text "10#5#2024" mean today in the tests below.
    SetCalendar(*ParseDateTime("2024-05-10T10:00"));
    Engine::Get<Catalogue>().Clear();
  }

  void AddGames(std::initializer_list<MiniGames> games, int cost = 0) {
    for (const MiniGames game : games) {
      const SO_Game& record = Engine::Get<Catalogue>().Put({.Game = game, .CrownsCost = cost});
      for (const bool easy : {true, false}) {
        // The size is read before the record is added, so it is the record's own position. The
        // first game gets 0 for easy and 1 for hard, the second 2 and 3; even positions are
        // therefore easy.
        records.push_back({.game = &record,
                           .iNumVariable = static_cast<int>(records.size()),
                           .easy = easy,
                           .tipoReto = Kind::snake_puntos});
      }
    }
  }

  // As at a start of the app.
  RetosManager& Create() {
    // The old manager goes at once, before the new one is added. The preferences stay, and they
    // are what a restart has to work from.
    if (RetosManager::Instance) RetosManager::Instance->object().DestroyAtOnce();
    return Root().Child("Challenges").Add<RetosManager>(records);
  }

  static Numbers Today() {
    Numbers positions;
    // GetReto answers null past the last challenge, which ends the loop.
    for (int i = 0; const Reto* reto = RetosManager::Instance->GetReto(i); ++i) {
      positions.push_back(reto->iNumVariable);
    }
    return positions;
  }

  std::vector<Reto> records;
};

TEST_F(Challenges, ADayHasThreeUnlockedGamesAndBeginsEasy) {
  AddGames({SNAKE, SOS, BINGO, ONET});
  // A cost above 0 makes these two games locked, so they must not be drawn while enough others are
  // free.
  AddGames({LUDO, TUTE}, 90);
  for (int day = 0; day < 40; ++day) {
    // Without a stored date each start counts as a new day and draws again.
    Prefs().DeleteKey("Date");
    RetosManager& manager = Create();
    std::set<const SO_Game*> games;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(manager.GetReto(i)->game->CrownsCost, 0);
      games.insert(manager.GetReto(i)->game);
    }
    EXPECT_EQ(games.size(), 3u);
    EXPECT_TRUE(manager.GetReto(0)->easy);

    const Reto& current = manager.GetActualReto();
    // The first call draws the additional challenge, and later calls must return that same record.
    // It is none of the day's three.
    EXPECT_EQ(&current, &manager.GetActualReto());
    EXPECT_EQ(current.game->CrownsCost, 0);
    EXPECT_NE(current.game, manager.GetReto(0)->game);
    EXPECT_EQ(std::ranges::count(Today(), current.iNumVariable), 0);
  }
}

TEST_F(Challenges, StoredPositionsCountInTheShrinkingList) {
  AddGames({SNAKE, SOS, BINGO, ONET});
  Prefs().SetString("Date", "10#5#2024");
  // Each position counts in what the earlier picks have left. Of 0 to 7, position 2 is record 2;
  // position 2 of the remaining 0, 1, 3, 4 and so on is record 3; position 0 is record 0. That
  // leaves 1, 4, 5, 6 and 7, where the additional position 1 is record 4.
  Prefs().SetString("RetosSeleccionados", "2#2#0#");
  Prefs().SetInt("RetoAdicional", 1);
  EXPECT_EQ(Create().GetAdditionalReto()->iNumVariable, 4);
  EXPECT_EQ(Today(), (Numbers{2, 3, 0}));
}

TEST_F(Challenges, ANewDayIsOneOfWhichAnyPartIsGreater) {
  AddGames({SNAKE, SOS, BINGO});
  // Day, month and year are compared one by one, and a single greater part of today's date is
  // enough. Against "1#6#2024" the day 10 is greater than 1, so it is a new day although the
  // stored date lies ahead. Against "11#5#2024" no part is greater. Text that is no valid date
  // also means a new day.
  const std::pair<const char*, bool> cases[] = {
      {"10#5#2024", false}, {"11#5#2024", false},      {"9#5#2024", true},
      {"30#4#2024", true},  {"31#12#2023", true},      {"1#6#2024", true},
      {"10#5", true},       {"today", true},           {"", true},
      {"99#99#2024", true}, {"10#5#99999999999", true}};
  for (const auto& [stored, new_day] : cases) {
    // Leaves valid challenges in the preferences, so that only the date differs between the cases.
    Create();
    Prefs().SetString("Date", stored);
    Prefs().SetInt("RetosSuperados", 2);
    EXPECT_EQ(Create().CompletedToday(), new_day ? 0 : 2) << stored;
    EXPECT_EQ(Prefs().GetString("Date"), "10#5#2024");
  }
}

TEST_F(Challenges, DamagedPositionsAreDrawnAnewAndTheCountIsKept) {
  AddGames({SNAKE, SOS, BINGO});
  Create();
  Prefs().SetInt("RetosSuperados", 1);
  // Among these are too few positions, a negative one, words and a number too large for an int. In
  // "0#0#4" the last is out of range: of six records four are left by then, at positions 0 to 3.
  for (const char* stored : {"", "1#2", "0#0#4", "-1#0#0", "a#b#c", "1#2#99999999999"}) {
    Prefs().SetString("RetosSeleccionados", stored);
    EXPECT_EQ(Create().CompletedToday(), 1) << stored;
    const Numbers drawn = Today();
    EXPECT_EQ(drawn.size(), 3u) << stored;
    Create();
    // The same three after another start show that the new draw was stored.
    EXPECT_EQ(Today(), drawn) << stored;
  }
  // Three of the six records are taken by the day, so position 3 is just past the end for the
  // additional one. As a count of completions the same values are limited to the range 0 to 3.
  for (const int stored : {-7, 3, 1 << 30}) {
    Prefs().SetInt("RetoAdicional", stored);
    Prefs().SetInt("RetosSuperados", stored);
    EXPECT_TRUE(Create().GetAdditionalReto());
    EXPECT_EQ(RetosManager::Instance->CompletedToday(), stored < 0 ? 0 : 3);
  }
}

TEST_F(Challenges, ThereIsAlwaysACurrentOneHoweverFewFit) {
  // With no records at all there is still a challenge to return, of kind none.
  EXPECT_EQ(Create().GetActualReto().tipoReto, Kind::none);

  AddGames({LUDO}, 90);
  // A locked game is better than none. Once a free game exists, it is the one chosen.
  EXPECT_EQ(Create().GetActualReto().game->Game, LUDO);

  AddGames({SNAKE});
  for (int draw = 0; draw < 10; ++draw) {
    Prefs().DeleteKey("Date");
    EXPECT_EQ(Create().GetActualReto().game->Game, SNAKE);
  }
}

TEST_F(Challenges, EachCompletionPaysWhatWasPromised) {
  AddGames({SNAKE, SOS, BINGO});
  RetosManager& manager = Create();
  // The day's three challenges pay 20, 15 and 10, and each additional one pays 15. After a
  // completion the previous prize must equal what was promised before it.
  for (const int crowns : {20, 15, 10, 15, 15}) {
    EXPECT_EQ(manager.GetCurrentRetoCrowns(), crowns);
    manager.RetoSuperado();
    EXPECT_EQ(manager.GetPreviousRetoCrowns(), crowns);
  }
  // Stored with the crowns that pay them, by the end pop-up or the menu.
  EXPECT_FALSE(Prefs().HasKey("LogroCompletado"));
  manager.StoreCompletion();
  // Five completions count as the day's three; the additional ones are stored apart.
  EXPECT_EQ(Prefs().GetInt("RetosSuperados"), 3);
  EXPECT_EQ(Prefs().GetInt(GameManager::PP_COMPLETEDCHALLENGES), 3);
  EXPECT_EQ(Prefs().GetInt("RetoAdicionalSuperado"), 1);
  EXPECT_EQ(Prefs().GetInt("LogroCompletado"), 1);
}

TEST_F(Challenges, AChangeSurvivesARestartAndNoneIsMadeAfterTheThird) {
  AddGames({SNAKE, SOS, BINGO, ONET, SUDOKU, DAMAS});
  for (int round = 0; round < 40; ++round) {
    Prefs().DeleteKey("Date");
    RetosManager& manager = Create();
    const int additional = manager.GetRandomReto().iNumVariable;
    // Goes through 0 to 3 completions, so the change falls on each of the three challenges and
    // also comes after the last.
    const int completed = round % 4;
    for (int i = 0; i < completed; ++i) manager.RetoSuperado();
    Numbers expected = Today();

    manager.ChangeChallenge();
    if (completed < 3) {
      // The change replaces the first challenge not yet completed. The new one is easy wherever it
      // stands and has another game than the replaced one and the first of the day.
      const Reto& changed = *manager.GetReto(completed);
      EXPECT_TRUE(changed.easy);
      EXPECT_NE(changed.game, records[expected[completed]].game);
      EXPECT_NE(changed.game, records[expected[0]].game);
      expected[completed] = changed.iNumVariable;
    }
    // Stored positions depend on the picks before them, so one change can shift the later ones.
    // All must be written again, or a restart would read other records.
    EXPECT_EQ(Create().GetAdditionalReto()->iNumVariable, additional);
    EXPECT_EQ(Today(), expected);
  }
}

TEST_F(Challenges, TheHelperCountsOnlyItsKindAndOnlyOnceUntilItIsPaid) {
  // No manager has been created yet, and the helper must simply answer false.
  EXPECT_FALSE(MeetChallenge(Kind::snake_puntos));
  AddGames({SNAKE});
  RetosManager& manager = Create();
  EXPECT_FALSE(MeetChallenge(Kind::bingo_line));
  EXPECT_FALSE(MeetChallengeIf(Kind::snake_puntos, [](const Reto&) { return false; }));
  EXPECT_TRUE(MeetChallenge(Kind::snake_puntos));
  EXPECT_FALSE(MeetChallenge(Kind::snake_puntos));
  // A new draw ends the wait for payment, so the next challenge can be met.
  manager.CreateARandomReto();
  EXPECT_TRUE(MeetChallenge(Kind::snake_puntos));
  EXPECT_EQ(manager.CompletedToday(), 2);
}

TEST_F(Challenges, TheClockFollowsGameTimeAndRoundsHalvesToEven) {
  Create();
  Run(1);
  StartChallengeClock();
  const auto pass = [this](int sixteenths) {
    // A sixteenth of a second is exact in binary, so 40 frames make exactly 2.5 seconds, which
    // rounds to 2, and 56 make 3.5, which rounds to 4. A step such as 0.1 would miss the halves.
    for (int i = 0; i < sixteenths; ++i) engine->Frame(1.0 / 16);
  };
  pass(40);
  EXPECT_EQ(ChallengeSeconds(), 2);
  pass(16);
  EXPECT_EQ(ChallengeSeconds(), 4);
  Time::SetScale(0);
  pass(64);
  EXPECT_EQ(ChallengeSeconds(), 4);
}

TEST_F(Challenges, BadRecordsAreLoggedAndSkipped) {
  AddGames({SNAKE});
  // Only the first record is valid, and its kind need not match its game. The others have a game
  // missing from the catalogue, the kind none, no text, a string for a number, and no object at
  // all.
  const std::vector<Reto> read = ParseRetos(R"([
      {"game": "SNAKE", "tipoReto": "rummy_win_set", "iNumVariable": 30, "easy": true,
       "sExplicacion": "text"},
      {"game": "LUDO", "tipoReto": "ludo_time", "sExplicacion": "text"},
      {"game": "SNAKE", "tipoReto": "none", "sExplicacion": "text"},
      {"game": "SNAKE", "tipoReto": "snake_puntos"},
      {"game": "SNAKE", "tipoReto": "snake_puntos", "sExplicacion": "text", "iNumVariable": "30"},
      7])",
                                            "snake.json");
  ASSERT_EQ(read.size(), 1u);
  // Pins the number behind this kind, so a change that renumbers it fails here.
  EXPECT_EQ(static_cast<int>(read[0].tipoReto), 35);
  EXPECT_EQ(read[0].iNumVariable, 30);
  EXPECT_TRUE(read[0].easy);
  EXPECT_EQ(log.Count("snake.json: a challenge is skipped"), 5);
  // The outermost value must be a list; an object gives no challenges.
  EXPECT_TRUE(ParseRetos("{}", "object.json").empty());
}

using ShippedChallenges = EngineTest;

TEST_F(ShippedChallenges, AllLoadAndHaveTheirTextAndPicture) {
  for (const Reto& reto : LoadRetos()) {
    EXPECT_EQ(Translate(reto.sExplicacion).find("Key Not Found"), std::string::npos)
        << reto.sExplicacion;
    EXPECT_TRUE(reto.icon.Exists()) << reto.sExplicacion;
  }
  // A record that was skipped would not come up in the loop above, so the log is checked for
  // complaints too.
  EXPECT_EQ(log.Count("Retos/"), 0);
}

}  // namespace
}  // namespace merivalo
