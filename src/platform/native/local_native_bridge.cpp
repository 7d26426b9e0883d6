/*
 * Answers native calls inside the process by looking up the class, then the method, in tables of
 * lambdas. The constructor fills the tables, with one builder function for each class, and
 * CallStatic checks the argument count before it runs an entry. Entries do their work through the
 * engine's own services: HangTracker, Device, Prefs and the log. Stalls travel the other way, from
 * HangTracker::OnHang to the listeners of OnMessage.
 */
#include "platform/native/local_native_bridge.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "platform/native/hang_tracker.h"

namespace merivalo {
namespace {

// Keeps the shared preferences apart from the app's own keys.
std::string SharedKey(const std::string& key) { return "shared:" + key; }

}  // namespace

// HangTrackerClass runs before classes_ is built, so it may capture `this` for later but must not
// touch the tables.
LocalNativeBridge::LocalNativeBridge(std::chrono::milliseconds hang_limit)
    : classes_{{native_class::kHangTracker, HangTrackerClass(hang_limit)},
               {native_class::kLocale, LocaleClass()},
               {native_class::kSharedPreferences, SharedPreferencesClass()},
               {native_class::kAdNetworkSettings, AdSettingsClass()}} {}

bool LocalNativeBridge::HasClass(std::string_view class_name) const {
  return classes_.contains(class_name);
}

std::optional<std::string> LocalNativeBridge::CallStatic(std::string_view class_name,
                                                         std::string_view method,
                                                         const Arguments& arguments) {
  if (const auto methods = classes_.find(class_name); methods != classes_.end()) {
    const auto found = methods->second.find(method);
    // Surplus arguments are let through. With too few, the call drops to the log line below like
    // an unknown name, so an entry may index up to its required count unchecked.
    if (found != methods->second.end() && arguments.size() >= found->second.required_arguments) {
      return found->second.call(arguments);
    }
  }
  LogError("No native method {}.{} takes {} arguments", class_name, method, arguments.size());
  return std::nullopt;
}

LocalNativeBridge::Class LocalNativeBridge::HangTrackerClass(std::chrono::milliseconds limit) {
  const auto create = [this, limit](const Arguments&) {
    Event<>& on_hang = Engine::Get<HangTracker>().OnHang;
    // A second call to create must leave one listener, or each stall would be sent twice.
    on_hang.Remove(this);
    on_hang.Add(this, [this, limit] {
      OnMessage("ANRDetected", fmt::format("The main loop stalled for over {} ms", limit.count()));
    });
    return "";
  };
  const auto start = [limit](const Arguments&) {
    Engine::Get<HangTracker>().Start(limit);
    return "";
  };
  // Twice the limit outlasts the watchdog's count: with the default of 5 s this sleeps for 10 s on
  // the calling thread. The stall is raised in a later BeginFrame, and needs both start and create
  // to have been called.
  const auto force_hang = [this, limit](const Arguments&) {
    OnMessage("DebugFromJava", "Stalling the main loop on request");
    std::this_thread::sleep_for(2 * limit);
    return "";
  };
  return {{"create", {0, create}}, {"start", {0, start}}, {"forceANR", {0, force_hang}}};
}

// There is one locale, so getCountry needs no handle on it.
LocalNativeBridge::Class LocalNativeBridge::LocaleClass() {
  return {{"getDefault", {0, [](const Arguments&) { return Device::Language(); }}},
          {"getCountry", {0, [](const Arguments&) { return Device::Country(); }}}};
}

LocalNativeBridge::Class LocalNativeBridge::SharedPreferencesClass() {
  const auto get = [](const Arguments& arguments) {
    return Prefs().GetString(SharedKey(arguments[0]), arguments[1]);
  };
  const auto save = [](const Arguments& arguments) {
    Prefs().SaveString(SharedKey(arguments[0]), arguments[1]);
    return "";
  };
  // Both lambdas read arguments[1], so neither count may fall below 2.
  return {{"getString", {2, get}}, {"saveString", {2, save}}};
}

// No network is mediated here, so the options only go to the log.
LocalNativeBridge::Class LocalNativeBridge::AdSettingsClass() {
  const auto set_options = [](const Arguments& arguments) {
    Log("Data processing options: {}", fmt::join(arguments, " "));
    return "";
  };
  return {{"setDataProcessingOptions", {1, set_options}}};
}

}  // namespace merivalo
