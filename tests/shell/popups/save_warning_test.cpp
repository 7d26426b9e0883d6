/*
 * Checks the two notices about storage: one for saves that are refused, one for a damaged store
 * that was replaced. The tests provoke the trouble through a simulated full disk or a spoilt file,
 * then change scenes and relaunch to see that a notice which was closed does not return.
 */
#include "engine/prefs/plain_store.h"
#include "shell/root/crown_store.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

class SaveWarning : public AppTest {
 protected:
  // The cast to a reference throws if Prefs() is not a PlainStore, so this helper works only while
  // the plain store is in use.
  static PrefsFile& File() { return dynamic_cast<PlainStore&>(Prefs()).File(); }
  static bool Shown(const std::string& notice) {
    const Object* window = Scenes::PersistentRoot().Find(notice + "/Window");
    // A notice whose window does not exist counts as not shown.
    return window && window->Active();
  }
  static bool WarningShown() { return Shown("SaveWarning"); }
  static bool ResetShown() { return Shown("StoreReset"); }
};

TEST_F(SaveWarning, TheFirstRefusedSaveIsToldOnceAndAllIsStoredOnceThereIsRoom) {
  ASSERT_TRUE(Launch().ReachMenu());
  File().SimulateFullDisk(true);
  AddCrowns(7);
  ASSERT_TRUE(session->WaitUntil(WarningShown, 2));
  ASSERT_TRUE(session->TapWhenReady("SaveWarning/Window/Close"));
  session->Wait(1);
  EXPECT_FALSE(WarningShown());

  ASSERT_TRUE(session->OpenFromMenu("Snake") && session->Open(std::string(kMenuScene)));
  // Another refused save, after two scene changes, must neither reopen the notice nor log a second
  // line.
  AddCrowns(1);
  session->Wait(2);
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(log.Count("Cannot save"), 1);

  File().SimulateFullDisk(false);
  AddCrowns(2);
  session->Wait(1.1f);
  EXPECT_FALSE(SavesRefused());
  const int held = CrownsHeld();
  // The test itself added 7 + 1 + 2 crowns, including those added while the disk was full. The
  // exact total is kept to compare after the restart.
  EXPECT_GE(held, 10);
  Launch();
  OpenEncryptedStore();
  EXPECT_EQ(CrownsHeld(), held);
}

TEST_F(SaveWarning, AStoreThatWorksSaysNothing) {
  ASSERT_TRUE(Launch().ReachMenu());
  AddCrowns(3);
  session->Wait(2);
  EXPECT_FALSE(WarningShown());
  EXPECT_FALSE(ResetShown());
}

TEST_F(SaveWarning, ADamagedStoreThatWasSetAsideIsToldOnce) {
  // The garbage has to be in place before Launch, so that the app meets it when it opens its
  // store.
  data.Write("prefs.db", std::string(8192, 'g'));
  ASSERT_TRUE(Launch().WaitUntil(ResetShown, 30));
  EXPECT_EQ(Scenes::ActiveName(), kMenuScene);
  EXPECT_FALSE(WarningShown());
  ASSERT_TRUE(session->TapWhenReady("StoreReset/Window/Close"));
  session->Wait(1);
  EXPECT_FALSE(ResetShown());
  ASSERT_TRUE(session->ReachMenu());
  ASSERT_TRUE(session->OpenFromMenu("Snake") && session->Open(std::string(kMenuScene)));
  session->Wait(2);
  EXPECT_FALSE(ResetShown());

  // The new store is sound, so the next start says nothing.
  Launch();
  ASSERT_TRUE(session->ReachMenu());
  session->Wait(2);
  EXPECT_FALSE(ResetShown());
}

}  // namespace
}  // namespace merivalo
