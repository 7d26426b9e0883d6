#include <climits>
#include <filesystem>
#include <set>

#include "driver/commands/commands.h"
#include "driver/match.h"
#include "engine/prefs/value_store.h"
#include "shell/root/crown_store.h"
#include "support/app_test.h"
#include "support/scene_names.h"

namespace merivalo {
namespace {

struct StoredKey {
  bool encrypted;
  std::string name;

  auto operator<=>(const StoredKey&) const = default;
};

const PrefValue kDamage[] = {-7, INT_MAX, -1e30f, 1e30f, std::string("-1#99999999999,x")};

// Finds every key that a scene reads, and damages each in turn in every way; each time the app
// must still reach the menu and the game be played to the end of a match.
class DamagedKeys : public AppTest, public ::testing::WithParamInterface<std::string> {
 protected:
  static bool InMenu() { return GetParam() == kMenuScene; }

  // A first run, which also leaves the store of a player who has played before.
  std::set<StoredKey> KeysRead() {
    std::set<StoredKey> keys;
    Launch();
    for (const bool encrypted : {false, true}) {
      auto& store = dynamic_cast<ValueStore&>(encrypted ? SecurePrefs() : Prefs());
      store.OnRead.Add(Callback<std::string_view>::Unowned([&keys, encrypted](auto name) {
        const bool in_game = Scenes::ActiveName() == GetParam();
        if (InMenu() || in_game) keys.insert({encrypted, std::string(name)});
      }));
    }
    EXPECT_TRUE(session->ReachMenu());
    if (!InMenu()) StartMatch(*session, GetParam()).Finish();
    session->Wait(3);
    session.reset();
    return keys;
  }

  static void Damage(const StoredKey& key, const PrefValue& value) {
    OpenEncryptedStore();
    PrefsStore& store = key.encrypted ? SecurePrefs() : Prefs();
    if (const auto* whole = std::get_if<int>(&value)) store.SetInt(key.name, *whole);
    if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key.name, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key.name, *text);
  }

  void ExpectPlayable() {
    ASSERT_TRUE(session->ReachMenu());
    if (InMenu()) return;
    StartMatch(*session, GetParam()).Finish();
  }
};

TEST_P(DamagedKeys, LeaveItPlayable) {
  namespace fs = std::filesystem;
  const std::set<StoredKey> keys = KeysRead();
  ASSERT_FALSE(keys.empty());
  const TempFolder sound;
  fs::copy(data.Path(), sound.Path(), fs::copy_options::recursive);

  for (const StoredKey& key : keys) {
    for (const PrefValue& value : kDamage) {
      SCOPED_TRACE(testing::PrintToString(key.name) + " = " + testing::PrintToString(value));
      session.reset();
      fs::remove_all(data.Path());
      fs::copy(sound.Path(), data.Path(), fs::copy_options::recursive);
      Launch();
      Damage(key, value);
      EXPECT_NO_THROW(ExpectPlayable());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedKeys, ::testing::ValuesIn(MenuAndGameSceneNames()),
                         SceneTestName);

}  // namespace
}  // namespace merivalo
