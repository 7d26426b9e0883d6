#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "platform/ads/house_ad_screen.h"
#include "shell/frame/match_end.h"
#include "shell/frame/pause_menu.h"
#include "support/meta_test.h"

namespace merivalo {
namespace {

using enum MiniGames;

constexpr int kCrownsPerMatch = 10;
constexpr char kRecordKey[] = "Record_kill_test";

// What a payment changes, as the store holds it.
struct Held {
  int crowns = 0;
  int plays = 0;
  int challenges = 0;

  bool operator==(const Held&) const = default;
};

// One line from the player's side, sent after every frame, once that frame's commit is done and
// before it is drawn: what the screen has shown as held, which the store must hold, and what the
// next frame's commit may store besides.
struct Report {
  int payment = 0;
  Held least;
  Held most;
  int record = 0;
  // The screen has shown some of the payment.
  bool shown = false;
  // How far the payment has come: for an end pop-up, whether it is shown, a second payment is asked
  // for and it is earned; for a crown rush, whether a crown is counted and an end screen shown.
  int stage = 0;
};

Held ReadHeld() {
  return {.crowns = CrownsHeld(),
          .plays = Prefs().GetCount(Engine::Get<Catalogue>().Find(SNAKE)->PlaysKey()),
          .challenges = Prefs().GetCount(GameManager::PP_COMPLETEDCHALLENGES)};
}

bool RewardEarnedOnScreen() {
  const Object* modal = Engine::Current().Modal();
  const HouseAdScreen* ad = modal ? modal->Get<HouseAdScreen>() : nullptr;
  return ad && ad->RewardEarned();
}

bool CrownInTheAir() {
  return PauseMenu::instance && PauseMenu::instance->object().Find("WonCrown");
}

// Made after the stores, so that its end of frame comes after their commit.
struct Reporter : Subsystem {
  void EndFrame() override {
    if (pipe < 0) return;
    if (follow) follow(report);
    if (write(pipe, &report, sizeof report) != sizeof report) _exit(3);
  }

  int pipe = -1;
  Report report;
  // Brings the report up to what the screen shows.
  std::function<void(Report&)> follow;
};

// Plays payment after payment, killed at a random moment of one by the test.
class PaymentsSurviveKills : public MetaTest {
 protected:
  enum class Kind { kMatch, kRush };

  void SetUp() override { games = {SNAKE, FOUR_IN_ROW, SOS}; }

  void StartAgain() {
    Prepare();
    Engine::Get<Catalogue>().Find(SNAKE)->CrownPerMatch = kCrownsPerMatch;
  }

  [[noreturn]] void PlayUntilKilled(Kind kind, int pipe, std::uint64_t seed) {
    SetLogSink({});
    StartAgain();
    Arrive();
    if (!session->Settle()) _exit(4);
    Reporter& reporter = Engine::Get<Reporter>();
    reporter.pipe = pipe;
    Rng rng(seed);
    for (int payment = 1;; ++payment) {
      const bool done = kind == Kind::kMatch
                            ? PayAMatch(reporter, payment, rng.Chance(0.5f), rng.Chance(0.5f),
                                        rng.Range(0.f, 3.f))
                            : PayARush(reporter, payment, rng.Chance(0.5f), rng.Range(1, 4));
      reporter.follow = {};
      reporter.report.payment = 0;
      if (!done || !session->Settle()) _exit(5);
    }
  }

  // An end pop-up with or without a challenge and a new record, and then perhaps the rewarded
  // advertisement that pays it a second time.
  bool PayAMatch(Reporter& reporter, int payment, bool with_challenge, bool doubled, float linger) {
    if (!session->OpenFromMenu(SceneNameOf(SNAKE)) || !session->Settle()) return false;
    RetosManager& challenges = *RetosManager::Instance;
    const int today = challenges.CompletedToday();
    if (with_challenge && !challenges._retoSuperado) challenges.RetoSuperado();
    const int score = Prefs().GetCount(kRecordKey) + 1;
    const Held before = ReadHeld();
    const int award =
        kCrownsPerMatch + (challenges._retoSuperado ? challenges.GetPreviousRetoCrowns() : 0);
    const Held after = {before.crowns + award, before.plays + 1,
                        before.challenges + challenges.CompletedToday() - today};
    Held twice = after;
    twice.crowns += award;
    bool asked = false;
    bool earned = false;
    reporter.report = {.payment = payment, .least = before, .most = after, .record = score};
    reporter.follow = [&](Report& report) {
      if (EndPopUpShown()) report.shown = true;
      report.least = report.shown ? after : before;
      report.most = after;
      earned = earned || RewardEarnedOnScreen();
      if (asked) report.most = twice;
      if (earned) report.least = twice;
      report.stage = earned ? 3 : asked ? 2 : report.shown ? 1 : 0;
    };
    merivalo::FinishMatch(MatchEnd{.score = score,
                                   .rule = RecordRule::kHigher,
                                   .record_key = kRecordKey,
                                   .won_by_record = true});
    session->Wait(5);
    if (!doubled || !session->CanTap("Double")) {
      return session->TapWhenReady("Home") &&
             session->Arrive([] { return Scenes::ActiveName() == kMenuScene; });
    }
    asked = true;
    // The player looks at the earned reward for a moment before closing the advertisement.
    if (!session->Tap("Double") || !session->WaitUntil(RewardEarnedOnScreen)) return false;
    session->Wait(linger);
    if (!session->Tap("Close")) return false;
    // The pop-up shows the crowns again and plays the same game again.
    return session->WaitUntil([] { return Scenes::Loading(); }) &&
           session->Arrive([] { return !Scenes::Loading(); }) &&
           session->Open(std::string(kMenuScene));
  }

  static bool EndPopUpShown() { return Scenes::FindComponent<EndGamePopUp>() != nullptr; }

  // A crown rush that is won or lost, with a few crowns picked up in each of its games.
  bool PayARush(Reporter& reporter, int payment, bool won, int crowns_per_game) {
    CrownRushManager& rush = *CrownRushManager::Instance;
    const auto playing = [&rush](int stage) {
      return [&rush, stage] {
        if (Engine::Current().Modal()) return false;
        return !Scenes::Loading() && Scenes::ActiveName() == rush.lJuegos[stage]->name &&
               Time::Scale() > 0 && !Scenes::Find("RushTransition");
      };
    };
    const Held before = ReadHeld();
    reporter.report = {.payment = payment,
                       .least = before,
                       .most = before,
                       .record = Prefs().GetCount(kRecordKey)};
    reporter.follow = [&rush, before](Report& report) {
      if (!rush.activo) {
        report.most = report.least;
        return;
      }
      report.least.crowns = before.crowns + rush.iCrowns;
      report.most.crowns = report.least.crowns + (CrownInTheAir() ? 1 : 0);
      report.shown = report.shown || rush.iCrowns > 0;
      const bool ended = Scenes::Find("RushWin") || Scenes::Find("RushLose");
      report.stage = ended ? 2 : report.shown ? 1 : 0;
    };
    if (!session->TapWhenReady("CrownRush") || !session->TapWhenReady("Stage/Play")) return false;
    const int stages = won ? std::ssize(rush.lJuegos) : 1;
    for (int stage = 0; stage < stages; ++stage) {
      if (!session->DismissUntil(playing(stage))) return false;
      for (int crown = 0; crown < crowns_per_game; ++crown) {
        PauseMenu::instance->MostrarCoronaGanadaInGame({100, 100});
        session->Wait(1.2f);
      }
      if (stage + 1 == stages) break;
      rush.Superado();
    }
    won ? rush.Superado() : rush.Perder();
    session->Wait(1.5f);
    return session->TapWhenReady(won ? "RushWin/Window/Close" : "RushLose/Window/Close") &&
           session->DismissUntil([] { return Scenes::ActiveName() == kMenuScene; });
  }

  // MERIVALO_PAYMENT_KILLS=200 makes it a longer run.
  void KillAtRandom(Kind kind, int frames_of_a_payment) {
    const char* asked = std::getenv("MERIVALO_PAYMENT_KILLS");
    const int kills = asked ? std::atoi(asked) : 30;
    Rng rng(kind == Kind::kMatch ? 11 : 12);
    std::array<int, 4> kills_by_stage{};
    for (int kill_count = 0; kill_count < kills; ++kill_count) {
      SCOPED_TRACE(kill_count);
      int ends[2];
      ASSERT_EQ(pipe(ends), 0);
      const std::uint64_t seed = rng.Next();
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(ends[0]);
        PlayUntilKilled(kind, ends[1], seed);
      }
      close(ends[1]);

      // Somewhere in the first or second payment of the run.
      const int first = rng.Range(1, 3);
      const int frames = rng.Range(0, frames_of_a_payment);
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
      // Nothing that the screen showed is lost, and nothing is paid twice.
      EXPECT_TRUE(stored == last.least || stored == last.most)
          << "crowns " << stored.crowns << " for " << last.least.crowns << " to "
          << last.most.crowns << ", plays " << stored.plays << " for " << last.least.plays
          << ", challenges " << stored.challenges << " for " << last.least.challenges;
      if (last.shown) EXPECT_GE(record, last.record);
      ++kills_by_stage[last.stage];
    }
    std::cerr << "kills by stage:";
    for (const int count : kills_by_stage) std::cerr << " " << count;
    std::cerr << "\n";
    if (kills >= 20) EXPECT_GT(kills - kills_by_stage[0], kills / 4);
  }
};

TEST_F(PaymentsSurviveKills, WhatTheEndPopUpShowedIsStoredAfterAKillAtAnyMoment) {
  KillAtRandom(Kind::kMatch, 700);
}

TEST_F(PaymentsSurviveKills, WhatCrownRushShowedIsStoredAfterAKillAtAnyMoment) {
  KillAtRandom(Kind::kRush, 1200);
}

}  // namespace
}  // namespace merivalo
