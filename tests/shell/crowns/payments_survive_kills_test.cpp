#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "shell/frame/match_end.h"
#include "shell/frame/pause_menu.h"
#include "support/meta_test.h"

namespace merivalo {
namespace {

using enum MiniGames;

constexpr int kCrownsPerMatch = 10;
constexpr char kRecordKey[] = "Record_kill_test";
// A payment's window opens, counts up and is left within about this many frames.
constexpr int kFramesOfAPayment = 400;

// What a payment changes, as the store holds it.
struct Held {
  int crowns = 0;
  int plays = 0;
  int challenges = 0;

  bool operator==(const Held&) const = default;
};

// One line from the player's side, sent after every frame, once that frame's commit is done and
// before it is drawn: the state before the payment under way, the state it leads to, and whether
// the screen has shown the payment.
struct Report {
  int payment = 0;
  Held before;
  Held after;
  int record = 0;
  bool shown = false;
};

Held ReadHeld() {
  return {.crowns = CrownsHeld(),
          .plays = Prefs().GetCount(Engine::Get<Catalogue>().Find(SNAKE)->PlaysKey()),
          .challenges = Prefs().GetCount(GameManager::PP_COMPLETEDCHALLENGES)};
}

bool PaymentShown() {
  return Scenes::FindComponent<EndGamePopUp>() || Scenes::Find("RushWin") ||
         Scenes::Find("RushLose");
}

// Made after the stores, so that its end of frame comes after their commit.
struct Reporter : Subsystem {
  void EndFrame() override {
    if (pipe < 0) return;
    report.shown = report.shown || (report.payment > 0 && PaymentShown());
    if (write(pipe, &report, sizeof report) != sizeof report) _exit(3);
  }

  int pipe = -1;
  Report report;
};

// Plays payment after payment, killed at a random moment of one by the test: an end pop-up with and
// without a challenge and a new record, and a crown rush that is won or lost.
class PaymentsSurviveKills : public MetaTest {
 protected:
  void SetUp() override { games = {SNAKE, FOUR_IN_ROW, SOS}; }

  void StartAgain() {
    Prepare();
    Engine::Get<Catalogue>().Find(SNAKE)->CrownPerMatch = kCrownsPerMatch;
  }

  [[noreturn]] void PlayUntilKilled(int pipe, std::uint64_t seed) {
    SetLogSink({});
    StartAgain();
    Arrive();
    if (!session->Settle()) _exit(4);
    Reporter& reporter = Engine::Get<Reporter>();
    reporter.pipe = pipe;
    Rng rng(seed);
    for (int payment = 1;; ++payment) {
      const bool done = rng.Chance(0.5f) ? PayAMatch(reporter, payment, rng.Chance(0.5f))
                                         : PayARush(reporter, payment, rng.Chance(0.5f));
      if (!done) _exit(5);
    }
  }

  bool PayAMatch(Reporter& reporter, int payment, bool with_challenge) {
    if (!session->OpenFromMenu(SceneNameOf(SNAKE)) || !session->Settle()) return false;
    RetosManager& challenges = *RetosManager::Instance;
    const int today = challenges.CompletedToday();
    if (with_challenge && !challenges._retoSuperado) challenges.RetoSuperado();
    const int score = Prefs().GetCount(kRecordKey) + 1;
    const Held before = ReadHeld();
    const int challenge_crowns = challenges._retoSuperado ? challenges.GetPreviousRetoCrowns() : 0;
    reporter.report = {
        .payment = payment,
        .before = before,
        .after = {before.crowns + kCrownsPerMatch + challenge_crowns, before.plays + 1,
                  before.challenges + challenges.CompletedToday() - today},
        .record = score};
    merivalo::FinishMatch(MatchEnd{.score = score,
                                   .rule = RecordRule::kHigher,
                                   .record_key = kRecordKey,
                                   .won_by_record = true});
    session->Wait(5);
    const bool home = session->TapWhenReady("Home") &&
                      session->Arrive([] { return Scenes::ActiveName() == kMenuScene; });
    reporter.report.payment = 0;
    return home && session->Settle();
  }

  bool PayARush(Reporter& reporter, int payment, bool won) {
    CrownRushManager& rush = *CrownRushManager::Instance;
    const auto playing = [&rush](int stage) {
      return [&rush, stage] {
        if (Engine::Current().Modal()) return false;
        return !Scenes::Loading() && Scenes::ActiveName() == rush.lJuegos[stage]->name &&
               Time::Scale() > 0 && !Scenes::Find("RushTransition");
      };
    };
    if (!session->TapWhenReady("CrownRush") || !session->TapWhenReady("Stage/Play")) return false;
    const int stages = won ? std::ssize(rush.lJuegos) : 1;
    for (int stage = 0; stage < stages; ++stage) {
      if (!session->DismissUntil(playing(stage))) return false;
      PauseMenu::instance->MostrarCoronaGanadaInGame({100, 100});
      session->Wait(1.2f);
      if (stage + 1 == stages) break;
      rush.Superado();
    }
    const Held before = ReadHeld();
    reporter.report = {.payment = payment,
                       .before = before,
                       .after = {before.crowns + rush.iCrowns, before.plays, before.challenges},
                       .record = Prefs().GetCount(kRecordKey)};
    won ? rush.Superado() : rush.Perder();
    session->Wait(1.5f);
    const bool home =
        session->TapWhenReady(won ? "RushWin/Window/Close" : "RushLose/Window/Close") &&
        session->DismissUntil([] { return Scenes::ActiveName() == kMenuScene; });
    reporter.report.payment = 0;
    return home && session->Settle();
  }
};

// MERIVALO_PAYMENT_KILLS=250 makes it a longer run.
TEST_F(PaymentsSurviveKills, WhatTheScreenShowedIsStoredAfterAKillAtAnyMoment) {
  const char* asked = std::getenv("MERIVALO_PAYMENT_KILLS");
  const int kills = asked ? std::atoi(asked) : 40;
  Rng rng(11);
  int shown_kills = 0;
  for (int kill_count = 0; kill_count < kills; ++kill_count) {
    SCOPED_TRACE(kill_count);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::uint64_t seed = rng.Next();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      PlayUntilKilled(ends[1], seed);
    }
    close(ends[1]);

    // Somewhere in the first or second payment of the run.
    const int first = rng.Range(1, 3);
    const int frames = rng.Range(0, kFramesOfAPayment);
    Report last;
    int into_payment = 0;
    while (read(ends[0], &last, sizeof last) == sizeof last) {
      if (last.payment >= first && ++into_payment > frames) break;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run stopped by itself with " << WEXITSTATUS(status);
    for (Report more; read(ends[0], &more, sizeof more) == sizeof more;) last = more;
    close(ends[0]);

    StartAgain();
    const Held stored = ReadHeld();
    const int record = Prefs().GetCount(kRecordKey);
    session.reset();
    if (last.payment == 0) continue;
    // All of a payment or none of it, and all of it once it has been on the screen.
    EXPECT_TRUE(stored == last.after || (stored == last.before && !last.shown))
        << "crowns " << stored.crowns << " of " << last.before.crowns << " to " << last.after.crowns
        << ", plays " << stored.plays << ", challenges " << stored.challenges
        << (last.shown ? ", shown" : "");
    if (last.shown) EXPECT_GE(record, last.record);
    shown_kills += last.shown;
  }
  if (kills >= 20) EXPECT_GT(shown_kills, kills / 4);
}

}  // namespace
}  // namespace merivalo
