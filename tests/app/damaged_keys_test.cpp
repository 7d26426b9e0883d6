#include <climits>
#include <filesystem>
#include <ostream>
#include <set>
#include <tuple>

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

struct Damage {
  const char* name;
  PrefValue value;
};

// A number read as text or text read as a number reads as absent, so each kind of damage reaches
// every key.
const Damage kDamage[] = {{"Negative", -7},
                          {"Huge", INT_MAX},
                          {"NegativeReal", -1e30f},
                          {"HugeReal", 1e30f},
                          {"Text", std::string("-1#99999999999,x")}};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

using SceneAndDamage = std::tuple<std::string, Damage>;

// Finds every key that a scene reads, and damages each in turn; each time the app must still
// reach the menu and the game be played to the end of a match. One test for each kind of damage
// lets them run side by side.
class DamagedKeys : public AppTest, public ::testing::WithParamInterface<SceneAndDamage> {
 protected:
  static const std::string& Scene() { return std::get<0>(GetParam()); }
  static const PrefValue& Value() { return std::get<1>(GetParam()).value; }
  static bool InMenu() { return Scene() == kMenuScene; }

  // A first run, which also leaves the store of a player who has played before.
  std::set<StoredKey> KeysRead() {
    std::set<StoredKey> keys;
    Launch();
    for (const bool encrypted : {false, true}) {
      auto& store = dynamic_cast<ValueStore&>(encrypted ? SecurePrefs() : Prefs());
      store.OnRead.Add(Callback<std::string_view>::Unowned([&keys, encrypted](auto name) {
        const bool in_game = Scenes::ActiveName() == Scene();
        if (InMenu() || in_game) keys.insert({encrypted, std::string(name)});
      }));
    }
    EXPECT_TRUE(session->ReachMenu());
    if (!InMenu()) StartMatch(*session, Scene()).Finish();
    session->Wait(3);
    session.reset();
    return keys;
  }

  static void Spoil(const StoredKey& key, const PrefValue& value) {
    OpenEncryptedStore();
    PrefsStore& store = key.encrypted ? SecurePrefs() : Prefs();
    if (const auto* whole = std::get_if<int>(&value)) store.SetInt(key.name, *whole);
    if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key.name, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key.name, *text);
  }

  void ExpectPlayable() {
    ASSERT_TRUE(session->ReachMenu());
    if (InMenu()) return;
    StartMatch(*session, Scene()).Finish();
  }
};

TEST_P(DamagedKeys, LeaveItPlayable) {
  namespace fs = std::filesystem;
  const std::set<StoredKey> keys = KeysRead();
  ASSERT_FALSE(keys.empty());
  const TempFolder sound;
  fs::copy(data.Path(), sound.Path(), fs::copy_options::recursive);

  for (const StoredKey& key : keys) {
    SCOPED_TRACE(testing::PrintToString(key.name) + " = " + testing::PrintToString(Value()));
    session.reset();
    fs::remove_all(data.Path());
    fs::copy(sound.Path(), data.Path(), fs::copy_options::recursive);
    Launch();
    Spoil(key, Value());
    EXPECT_NO_THROW(ExpectPlayable());
  }
}

std::string SceneAndDamageName(const ::testing::TestParamInfo<SceneAndDamage>& param) {
  const auto& [scene, damage] = param.param;
  return SceneTestName({scene, param.index}) + "_" + damage.name;
}

INSTANTIATE_TEST_SUITE_P(, DamagedKeys,
                         ::testing::Combine(::testing::ValuesIn(MenuAndGameSceneNames()),
                                            ::testing::ValuesIn(kDamage)),
                         SceneAndDamageName);

}  // namespace
}  // namespace merivalo
