#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "driver/driver.h"
#include "driver/match.h"
#include "engine/resources/json.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

namespace fs = std::filesystem;

// Each round damages the files of a player who has played before, then the app must start, a
// match of a game drawn by lot be played to its end, and the app start once more on what that
// left. A round repeats from its seed alone: MERIVALO_FUZZ_SEED=<seed> begins with it.
constexpr int kRounds = 40;
// Rounds begin until this has passed, so a slow build runs fewer of them.
constexpr auto kBudget = std::chrono::minutes(3);

std::uint64_t FirstSeed() {
  const char* given = std::getenv("MERIVALO_FUZZ_SEED");
  return given ? std::strtoull(given, nullptr, 10) : 29;
}

// What a player's folder holds beside the store, each value of the type that it must have.
Json Settings() {
  return {{"prefsPassword", "quillowmarten"}, {"activateDebugTexts", false},
          {"consentRequired", true},          {"adsTestMode", true},
          {"sRanking", "merivalo_crowns"},    {"privacyPolicyLink", "https://example.org/p"}};
}

Json Remote() {
  return {
      {"gameplay_values", R"({"crownLock_Tute": 3, "crownRewardedValues": [1, 2, 3]})"},
      {"AdSettings", R"({"TimeNoAds": 0, "TimeBetweenFullScreenAds": 60})"},
      {"popups", R"({"listaPopUps": [{"id_popup": "rate", "condiciones": [{"momento":
                 "terminar_partida", "partidas_jugadas": 1}]}]})"},
      {"OrdenJuegosMenu", "bingo\nSos\nsnake\nChess"},
      {"json_android", R"([{"prob": 1, "img": "DEFAULT", "url": "DEFAULT"}])"},
  };
}

// Damage of the kinds that a cut write, a bad disk or a careless hand leaves.
class Damage {
 public:
  explicit Damage(std::uint64_t seed) : random_(seed) {}

  bool Chance(int in) { return Below(in) == 0; }

  std::string Bytes(std::string text, int count) {
    static constexpr char kTelling[] = {'{', '}', '[', ']',  '"',  ':',    ',',   '\\',
                                        '-', '9', 'e', '\0', '\n', '\xff', '\xc3'};
    for (int done = 0; done < count && !text.empty(); ++done) {
      const std::size_t at = Below(text.size());
      const std::size_t span = 1 + Below(std::min<std::size_t>(64, text.size() - at));
      switch (Below(6)) {
        case 0:
          text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
          break;
        case 1:
          text[at] = kTelling[Below(std::size(kTelling))];
          break;
        case 2:
          text.erase(at, span);
          break;
        case 3:
          text.insert(at, text.substr(at, span));
          break;
        case 4:
          text.replace(at, span, span, '\0');
          break;
        default:
          text.resize(at);
          break;
      }
    }
    return text;
  }

  // A value of another type, out of range, or its text damaged.
  Json Value(const Json& value) {
    switch (Below(8)) {
      case 0:
        return nullptr;
      case 1:
        return -1;
      case 2:
        return 1e308;
      case 3:
        return Json::array({value});
      case 4:
        return Json::object();
      case 5:
        return std::string(40 * 1024, '9');
      default:
        return value.is_string() ? Json(Bytes(value.get<std::string>(), 1 + Below(3)))
                                 : Json(Bytes(ToText(value), 1));
    }
  }

  std::string JsonFile(Json values) {
    if (Chance(3)) return Bytes(ToText(values), 1 + Below(4));
    for (auto& [key, value] : values.items()) {
      if (Chance(3)) value = Value(value);
    }
    return ToText(values);
  }

  std::size_t Below(std::size_t end) {
    return std::uniform_int_distribution<std::size_t>(0, end - 1)(random_);
  }

 private:
  std::mt19937_64 random_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

class LoaderFuzz : public AppTest {
 protected:
  // Played once, so that the store holds crowns, records and a game in progress.
  void PlayFirst(const TempFolder& keep) {
    WriteSettings(ToText(Settings()));
    WriteRemote(ToText(Remote()));
    ASSERT_TRUE(Launch().ReachMenu());
    StartMatch(*session, "TicTacToe").Finish();
    session.reset();
    ASSERT_TRUE(fs::exists(data.Path() + "/prefs.db"));
    fs::copy(data.Path(), keep.Path(), fs::copy_options::recursive);
  }

  // Which files it damaged, for the trace.
  std::string Spoil(Damage& damage) {
    std::string spoiled;
    if (damage.Chance(2)) {
      WriteSettings(damage.JsonFile(Settings()));
      spoiled += " settings.json";
    }
    if (damage.Chance(2)) {
      WriteRemote(damage.JsonFile(Remote()));
      spoiled += " remote.json";
    }
    if (spoiled.empty() || damage.Chance(2)) {
      // Past the header of 100 bytes, damage lands in the pages of the table.
      const std::string path = data.Path() + "/prefs.db";
      const std::string store = ReadFile(path);
      WriteFile(path, damage.Bytes(store, 1 + static_cast<int>(damage.Below(8))));
      spoiled += " prefs.db";
    }
    return spoiled;
  }
};

TEST_F(LoaderFuzz, DamagedFilesStillStartTheAppAndAMatchPlaysToItsEnd) {
  const TempFolder keep;
  PlayFirst(keep);
  if (HasFatalFailure()) return;

  const std::vector<std::string> scenes = GameSceneNames();
  const auto end = std::chrono::steady_clock::now() + kBudget;
  int rounds = 0;
  for (std::uint64_t seed = FirstSeed(); rounds < kRounds && std::chrono::steady_clock::now() < end;
       ++seed, ++rounds) {
    Damage damage(seed);
    fs::remove_all(data.Path());
    fs::copy(keep.Path(), data.Path(), fs::copy_options::recursive);
    const std::string spoiled = Spoil(damage);
    const std::string& scene = scenes[damage.Below(scenes.size())];
    const std::string round =
        "MERIVALO_FUZZ_SEED=" + std::to_string(seed) + ":" + spoiled + ", then " + scene;
    SCOPED_TRACE(round);
    // Also for a crash, which leaves no trace.
    std::printf("%s\n", round.c_str());
    std::fflush(stdout);

    options.engine.seed = seed;
    ASSERT_TRUE(Launch().ReachMenu());
    EXPECT_NO_THROW(StartMatch(*session, scene).Finish());
    ASSERT_TRUE(Launch().ReachMenu());
    if (HasFailure()) return;
  }
  RecordProperty("rounds", rounds);
  ASSERT_GE(rounds, 1);
  // Every reader met damage that it saw, and said so.
  if (rounds < kRounds) return;
  EXPECT_GT(log.Count("settings.json"), 0);
  EXPECT_GT(log.Count("remote.json"), 0);
  EXPECT_GT(log.Count("The preferences were damaged"), 0);
}

}  // namespace
}  // namespace merivalo
