#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/plain_store.h"
#include "engine/resources/data_folder.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

constexpr int kKeysPerSave = 20;

// Long values, so that one save spans many pages of the file.
std::string Filling(int round) { return std::string(900, 'x') + std::to_string(round); }

void SetRound(PrefsStore& store, int round) {
  store.SetInt("round", round);
  for (int key = 0; key < kKeysPerSave; ++key) store.SetString(std::to_string(key), Filling(round));
}

bool HoldsWholeRound(const PrefsStore& store) {
  for (int key = 0; key < kKeysPerSave; ++key) {
    if (store.GetString(std::to_string(key)) != Filling(store.GetInt("round"))) return false;
  }
  return true;
}

// Saves round after round, and tells the pipe of each one known to be complete.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int pipe) {
  PlainStore store(folder);
  for (int round = store.GetInt("round") + 1;; ++round) {
    SetRound(store, round);
    store.Save();
    if (round % 3 != 0) continue;
    if (!store.Commit()) _exit(1);
    if (write(pipe, &round, sizeof round) < 0) _exit(1);
  }
}

class DurabilityTest : public ::testing::Test {
 protected:
  DurabilityTest() {
    PlainStore store(data.Path());
    SetRound(store, 1);
  }

  TempFolder data;
  DataFolder files{data.Path()};
  LogCapture log;
};

TEST_F(DurabilityTest, AKilledProcessLeavesItsLastCompletedSaveOrALaterOne) {
  Rng rng(7);
  int completed = 1;
  for (int kill_count = 0; kill_count < 100; ++kill_count) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(data.Path(), ends[1]);
    close(ends[1]);
    // Most kills wait until saving is under way; the others may strike while the file is opened.
    const bool saving = kill_count % 5 == 0 || read(ends[0], &completed, sizeof completed) > 0;
    usleep(rng.Range(0, 10'000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &completed, sizeof completed) > 0) continue;
    close(ends[0]);

    ASSERT_TRUE(saving);
    const PlainStore reopened(data.Path());
    ASSERT_GE(reopened.GetInt("round"), completed);
    ASSERT_TRUE(HoldsWholeRound(reopened));
  }
  EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(DurabilityTest, ADamagedStoreIsSetAsideAndANewOneWorks) {
  const std::string sound = files.Read("prefs.db").value();
  const std::string kinds_of_damage[] = {
      "not a database",
      std::string(8192, 'g'),
      sound.substr(0, 8192),
      sound.substr(0, sound.size() - 5),
      std::string(sound).replace(4096, 4096, 4096, '\xFF'),
  };
  int copy = 0;
  for (const std::string& damaged : kinds_of_damage) {
    SCOPED_TRACE(++copy);
    data.Write("prefs.db", damaged);
    {
      PlainStore store(data.Path());
      EXPECT_FALSE(store.HasKey("round"));
      EXPECT_TRUE(store.File().SetAsideAs().ends_with(fmt::format("prefs.db.damaged-{}", copy)));
      store.SetInt("fresh", copy);
    }
    EXPECT_EQ(PlainStore(data.Path()).GetInt("fresh"), copy);
    EXPECT_TRUE(files.Read(fmt::format("prefs.db.damaged-{}", copy)) == damaged);
    EXPECT_EQ(PlainStore(data.Path()).File().SetAsideAs(), "");
    EXPECT_EQ(log.Count("set aside"), copy);
  }
}

TEST_F(DurabilityTest, AReadOnlyFolderIsStillReadAndTheRunGoesOn) {
  const auto play_without_rights = [this] {
    // Permissions do not bind root.
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    SetLogSink({});
    PlainStore store(data.Path());
    const int next = store.AddAndSave("round");
    const bool refused = !store.Commit() && store.Failing();
    _exit(next == 2 && store.GetInt("round") == 2 && refused ? 0 : 1);
  };
  chmod((data.Path() + "/prefs.db").c_str(), 0444);
  chmod(data.Path().c_str(), 0555);
  EXPECT_EXIT(play_without_rights(), ::testing::ExitedWithCode(0), "will not be saved");
  chmod(data.Path().c_str(), 0700);
}

TEST_F(DurabilityTest, ACommitDoesNotWaitForALockAndWhatFailedGoesWithTheNext) {
  sqlite3* other = nullptr;
  PlainStore store(data.Path());
  sqlite3_open((data.Path() + "/prefs.db").c_str(), &other);
  const auto run = [other](const char* sql) {
    ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  };

  // Another program in the middle of a save: the commit gives way at once, and is no failure.
  run("BEGIN IMMEDIATE");
  store.SaveInt("while locked", 1);
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Failing());
  run("COMMIT");

  run("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.value = 13 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  store.SetInt("a", 1);
  store.SaveInt("b", 13);
  EXPECT_FALSE(store.Commit());
  EXPECT_TRUE(store.Failing());
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(log.Count("Cannot save"), 1);
  EXPECT_FALSE(PlainStore(data.Path()).HasKey("a"));

  store.SaveInt("b", 14);
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.Failing());
  const PlainStore reopened(data.Path());
  EXPECT_EQ(reopened.GetInt("while locked"), 1);
  EXPECT_EQ(reopened.GetInt("a"), 1);
  EXPECT_EQ(reopened.GetInt("b"), 14);
  sqlite3_close(other);
}

// A file that may not grow is what a full disk looks like to SQLite. What could not be stored
// waits in memory, and is all there once there is room again.
TEST_F(DurabilityTest, AFullDiskKeepsTheRunGoingAndStoresEverythingOnceThereIsRoom) {
  const auto play_on_a_full_disk = [this] {
    SetLogSink({});
    PlainStore store(data.Path());
    store.SaveInt("round", 2);
    if (!store.Commit()) _exit(1);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &full);
    for (int round = 3; round <= 5; ++round) {
      SetRound(store, round);
      store.Save();
      if (store.Commit() || !store.Failing()) _exit(2);
    }
    const rlimit room{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
    store.SaveInt("after", 1);
    _exit(store.Commit() && !store.Failing() ? 0 : 3);
  };
  EXPECT_EXIT(play_on_a_full_disk(), ::testing::ExitedWithCode(0), "");
  const PlainStore reopened(data.Path());
  EXPECT_EQ(reopened.GetInt("round"), 5);
  EXPECT_TRUE(HoldsWholeRound(reopened));
  EXPECT_EQ(reopened.GetInt("after"), 1);
}

// The player plays on while the store refuses writes from the start, and all of it is stored once
// the store can be written again: a disk that is full at the start, and a file without the right to
// be written, which SQLite would open for reading only without a word.
TEST_F(DurabilityTest, AStoreRefusedAtTheStartStoresEverythingOnceItCanBeWritten) {
  constexpr uid_t kNobody = 65534;
  const std::string file = data.Path() + "/prefs.db";
  const auto play = [this, &file](bool full) {
    SetLogSink({});
    std::signal(SIGXFSZ, SIG_IGN);
    if (full) {
      const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &none);
    } else if (geteuid() == 0 && setuid(kNobody) != 0) {
      _exit(2);
    }
    PlainStore store(data.Path());
    if (store.GetInt("round") != 1 || !HoldsWholeRound(store) || !store.Failing()) _exit(3);
    for (int round = 2; round <= 4; ++round) {
      SetRound(store, round);
      store.Save();
      if (store.Commit()) _exit(4);
    }
    if (full) {
      const rlimit room{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &room);
    } else {
      chmod(file.c_str(), 0600);
    }
    store.SaveInt("after", 1);
    _exit(store.Commit() && !store.Failing() ? 0 : 5);
  };
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full disk" : "no right to write");
    if (!full) {
      // Permissions do not bind root, so the player is somebody else, who owns the file.
      ASSERT_EQ(chown(data.Path().c_str(), kNobody, kNobody), 0);
      ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
      ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    }
    EXPECT_EXIT(play(full), ::testing::ExitedWithCode(0), "");
    const PlainStore reopened(data.Path());
    EXPECT_EQ(reopened.GetInt("round"), 4);
    EXPECT_TRUE(HoldsWholeRound(reopened));
    EXPECT_EQ(reopened.GetInt("after"), 1);
    PlainStore again(data.Path());
    SetRound(again, 1);
  }
}

// A pipe under the store's name used to hang the start for ever.
TEST_F(DurabilityTest, SomethingElseThanAFileIsSetAsideLikeADamagedStore) {
  const std::string path = data.Path() + "/prefs.db";
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "pipe" : "folder");
    std::filesystem::remove(path);
    ASSERT_EQ(pipe ? mkfifo(path.c_str(), 0600) : mkdir(path.c_str(), 0700), 0);
    {
      PlainStore store(data.Path());
      EXPECT_FALSE(store.Failing());
      store.SaveInt("fresh", 1);
    }
    EXPECT_EQ(PlainStore(data.Path()).GetInt("fresh"), 1);
  }
  EXPECT_EQ(log.Count("set aside"), 2);
  std::error_code error;
  EXPECT_TRUE(std::filesystem::is_fifo(path + ".damaged-1", error));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged-2", error));
}

// A side file holds nothing of the store while it is no file, so the store is kept whole.
TEST_F(DurabilityTest, ASideFileThatIsNoFileIsSetAsideAloneAndTheStoreKept) {
  const std::string path = data.Path() + "/prefs.db";
  int copy = 0;
  for (const char* suffix : {"-wal", "-shm"}) {
    for (const bool pipe : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", suffix, pipe ? "pipe" : "folder"));
      const std::string side = path + suffix;
      ASSERT_EQ(pipe ? mkfifo(side.c_str(), 0600) : mkdir(side.c_str(), 0700), 0);
      {
        PlainStore store(data.Path());
        EXPECT_EQ(store.GetInt("round"), 1);
        EXPECT_TRUE(HoldsWholeRound(store));
        EXPECT_FALSE(store.Failing());
        EXPECT_EQ(store.File().SetAsideAs(), "");
        store.SaveInt("kept", ++copy);
      }
      EXPECT_EQ(PlainStore(data.Path()).GetInt("kept"), copy);
      std::error_code error;
      const std::string aside = fmt::format("{}.damaged-{}", side, pipe ? 1 : 2);
      EXPECT_TRUE(pipe ? std::filesystem::is_fifo(aside, error)
                       : std::filesystem::is_directory(aside, error));
    }
  }
  EXPECT_EQ(log.Count("preferences were damaged"), 0);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

// Every value was read whole, however large a file from outside made it.
TEST_F(DurabilityTest, AValueFarLargerThanAnyTheAppStoresIsLeftInTheFileUnread) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((data.Path() + "/prefs.db").c_str(), &database), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database,
                         "REPLACE INTO prefs VALUES (CAST('large' AS BLOB), zeroblob(300000));"
                         "REPLACE INTO prefs VALUES (zeroblob(300000), 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);

  PlainStore store(data.Path());
  EXPECT_TRUE(HoldsWholeRound(store));
  EXPECT_FALSE(store.HasKey("large"));
  EXPECT_EQ(log.Count("Left 2 stored values unread: each holds more than 256 KB"), 1);
  store.SaveInt("round", 2);
  EXPECT_TRUE(store.Commit());
}

using PausedPrefsTest = EngineTest;

// Before the frame is drawn, so that nothing on the screen is held in memory only.
TEST_F(PausedPrefsTest, WhatAFrameSetsIsStoredByItsEndSavedOrNot) {
  Prefs().SaveInt("saved", 1);
  Prefs().SetInt("set", 2);
  EXPECT_FALSE(PlainStore(data.Path()).HasKey("saved"));
  engine->Frame(Time::kFixedStep);
  const PlainStore reopened(data.Path());
  EXPECT_EQ(reopened.GetInt("saved"), 1);
  EXPECT_EQ(reopened.GetInt("set"), 2);
}

TEST_F(PausedPrefsTest, PausingTheAppSaves) {
  Prefs().SetInt("unsaved", 1);
  engine->SetAppPaused(true);
  EXPECT_EQ(PlainStore(data.Path()).GetInt("unsaved"), 1);
}

}  // namespace
}  // namespace merivalo
