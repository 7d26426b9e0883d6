/*
 * Keeps the run's gameplay values in an engine subsystem and replaces them from the remote JSON.
 */
#include "services/remote/firebase_static_info.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/remote/remote_values.h"

namespace merivalo::FirebaseStaticInfo {
namespace {

struct CurrentValues : Subsystem {
  RemoteConfigGameValues values;
};

}  // namespace

const RemoteConfigGameValues& gameValues() { return Engine::Get<CurrentValues>().values; }

void InitInfoParse() {
  Log("Initializing remote  info");
  const std::string json = RemoteText(GAMEPLAY_VALUES_JSON_NAME);
  Log("The remote gameplay values hold {} bytes", json.size());
  if (json.empty()) return;
  // The record is replaced whole. Parse starts from the defaults, so a member missing from the new
  // JSON returns to its default, not to the value of an earlier fetch.
  if (auto parsed = RemoteConfigGameValues::Parse(json)) {
    Engine::Get<CurrentValues>().values = std::move(*parsed);
  }
}

}  // namespace merivalo::FirebaseStaticInfo
