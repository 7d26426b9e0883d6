/*
 * Checks that the plain and the encrypted preference store give back what was put in, across
 * restarts of the engine, and that bad input ends in a default or a bounded value. The fixture
 * unlocks the encrypted store, which has to be done again after each restart. The last test seals
 * values over a plain store of its own, so that it can alter the stored bytes directly.
 */
#include "engine/prefs/prefs.h"

#include <climits>

#include "engine/prefs/plain_store.h"
#include "engine/prefs/secure_store.h"
#include "engine/resources/data_folder.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

using namespace std::string_literals;

class PrefsTest : public EngineTest {
 protected:
  PrefsTest() { InitSecurePrefs("password", "salt"); }

  void Relaunch(std::string_view password = "password", std::string_view salt = "salt") {
    Restart();
    InitSecurePrefs(password, salt);
  }
};

TEST_F(PrefsTest, BothStoresKeepAnyBytesAndEachTypeOverARestart) {
  // The s suffix keeps the bytes after the zero; as a plain C string this would end at "a".
  const std::string odd = "a\0b'; DROP TABLE prefs; --\xFF"s;
  for (PrefsStore* store : {&Prefs(), &SecurePrefs()}) {
    store->SetInt("a", INT_MIN);
    store->SetFloat("whole", 3);
    store->SetFloat("tenth", 0.1f);
    store->SetString(odd, odd);
    store->SetString("", "");
    store->SaveInt("gone", 1);
    store->DeleteKey("gone");
  }
  Relaunch();

  for (const PrefsStore* store : {&Prefs(), &SecurePrefs()}) {
    EXPECT_EQ(store->GetInt("a"), INT_MIN);
    EXPECT_EQ(store->GetFloat("whole"), 3);
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store->GetString(odd), odd);
    EXPECT_EQ(store->GetString("", "absent"), "");
    EXPECT_FALSE(store->HasKey("gone"));

    // A value read as another type gives the default and is not converted, even where a float is
    // whole.
    EXPECT_EQ(store->GetInt("whole", -1), -1);
    EXPECT_EQ(store->GetFloat("a", -1), -1);
    EXPECT_EQ(store->GetString("a", "other type"), "other type");
  }
}

TEST_F(PrefsTest, CountsStayInBoundsWhateverWasStored) {
  EXPECT_EQ(Prefs().GetCount("count", -1), -1);
  Prefs().SetInt("count", -7);
  EXPECT_EQ(Prefs().GetCount("count"), 0);
  // The stored -7 counts as 0 before adding, so the result is 2 and not -5. A sum below zero ends
  // at 0, and text counts as 0.
  EXPECT_EQ(Prefs().AddAndSave("count", 2), 2);
  EXPECT_EQ(Prefs().AddAndSave("count", INT_MIN), 0);
  Prefs().SetString("count", "many");
  EXPECT_EQ(Prefs().AddAndSave("count"), 1);

  Prefs().SetInt("count", INT_MAX);
  const int largest = Prefs().GetCount("count");
  EXPECT_LT(largest, INT_MAX / 10);
  EXPECT_EQ(Prefs().AddAndSave("count", INT_MAX), largest);
}

TEST_F(PrefsTest, TheEncryptedStoreShowsNeitherKeysNorValues) {
  SecurePrefs().SetString("hidden key", "hidden value");
  Prefs().SetString("open key", "open value");
  EXPECT_FALSE(Prefs().HasKey("hidden key"));
  // Closing the engine gets the values into the file before its raw bytes are searched. Finding
  // the open value shows that the search would find a hidden one.
  engine.reset();

  const std::string file = DataFolder(data.Path()).Read("prefs.db").value();
  EXPECT_NE(file.find("open value"), file.npos);
  EXPECT_EQ(file.find("hidden"), file.npos);
}

TEST_F(PrefsTest, OnlyTheSamePasswordAndSaltFindTheValues) {
  SecurePrefs().SetInt("coronas", 45);
  // The last pair joins to the same bytes as the right one when the salt comes first: "sal" +
  // "tpassword" is "salt" + "password". It must still give another key.
  for (const auto& [password, salt] :
       {std::pair{"other", "salt"}, {"password", "other"}, {"tpassword", "sal"}}) {
    Relaunch(password, salt);
    EXPECT_FALSE(SecurePrefs().HasKey("coronas")) << password;
  }

  Restart();
  // Before the store is unlocked a write is dropped, so the 45 is still there afterwards; two
  // refused calls make one log line.
  SecurePrefs().SetInt("coronas", 0);
  EXPECT_EQ(SecurePrefs().GetInt("coronas", -1), -1);
  EXPECT_EQ(log.Count("not initialised"), 1);
  InitSecurePrefs("password", "salt");
  EXPECT_EQ(SecurePrefs().GetInt("coronas"), 45);
}

TEST(SecureStoreTest, WhatWasTamperedWithReadsAsAbsent) {
  const LogCapture log;
  PlainStore backing("");
  SecureStore store(backing);
  store.Unlock("password", "salt");
  store.SetInt("crowns", 3);
  store.SetInt("score", 9000);
  const std::string hidden = store.HiddenKey("crowns");
  const std::string sealed = backing.GetString(hidden);
  const auto read_when_stored_as = [&](const std::string& bytes) {
    backing.SetString(hidden, bytes);
    // Unlocking again makes the store read the changed bytes afresh.
    store.Unlock("password", "salt");
    return store.GetInt("crowns", -1);
  };

  EXPECT_EQ(read_when_stored_as(sealed), 3);
  // This seal is intact but belongs to another key, so a score of 9000 cannot pass as crowns.
  EXPECT_EQ(read_when_stored_as(backing.GetString(store.HiddenKey("score"))), -1);
  EXPECT_EQ(log.Count("tampered"), 1);
  for (size_t i = 0; i < sealed.size(); ++i) {
    std::string flipped = sealed;
    flipped[i] ^= 1;
    EXPECT_EQ(read_when_stored_as(flipped), -1) << i;
    EXPECT_EQ(read_when_stored_as(sealed.substr(0, i)), -1) << i;
  }
}

}  // namespace
}  // namespace merivalo
