#include "engine/prefs/prefs.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/prefs/plain_store.h"
#include "engine/prefs/secure_store.h"

namespace merivalo {
namespace {

// Twenty times this still fits an int, so callers may add and multiply counts freely.
constexpr std::int64_t kLargestCount = 100'000'000;

int Bounded(std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, 0, kLargestCount));
}

// While the disk refuses saves, what waits is tried again this often, and with every pause.
constexpr float kRetrySeconds = 1;

// The two stores of the running engine.
struct Stores : Subsystem {
  // Before the frame is drawn: what it shows as held is stored, saved or not.
  void EndFrame() override {
    plain.Save();
    retry_in -= Time::RealDelta();
    if (plain.Failing() && retry_in > 0) return;
    retry_in = kRetrySeconds;
    plain.Commit();
  }
  void OnAppPause(bool paused) override {
    if (!paused) return;
    plain.Save();
    plain.Commit();
  }

  PlainStore plain{Engine::Current().Options().data_dir};
  SecureStore secure{plain};
  float retry_in = 0;
};

}  // namespace

int PrefsStore::AddAndSave(std::string_view key, int amount) {
  const int count = Bounded(std::int64_t{GetCount(key)} + amount);
  SaveInt(key, count);
  return count;
}

// A fallback such as -1 for "no record yet" comes back as it is.
int PrefsStore::GetCount(std::string_view key, int fallback) const {
  const int count = GetInt(key, fallback);
  return count == fallback ? fallback : Bounded(count);
}

PrefsStore& Prefs() { return Engine::Get<Stores>().plain; }
PrefsStore& SecurePrefs() { return Engine::Get<Stores>().secure; }

bool SavesRefused() { return Engine::Get<Stores>().plain.Failing(); }

bool StoreWasSetAside() { return !Engine::Get<Stores>().plain.File().SetAsideAs().empty(); }

void InitSecurePrefs(std::string_view password, std::string_view salt) {
  Engine::Get<Stores>().secure.Unlock(password, salt);
}

}  // namespace merivalo
