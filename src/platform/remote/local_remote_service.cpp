#include "platform/remote/local_remote_service.h"

#include <future>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/files.h"
#include "engine/resources/json.h"
#include "platform/http/http_get.h"

namespace merivalo {
namespace {

constexpr std::string_view kFileName = "remote.json";
constexpr HttpLimits kLimits{.time = std::chrono::seconds(8), .bytes = kLargestValuesFile};
// Values are read, and records parsed, on the main thread: one of this size takes a few
// milliseconds at worst.
constexpr std::size_t kLargestValue = 32 * 1024;

std::optional<RemoteTexts> ParseValues(std::string_view text, std::string_view source) {
  const std::optional<Json> json = ParseJson(text, source);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    LogWarning("{} is not an object of remote keys", source);
    return std::nullopt;
  }
  RemoteTexts values;
  for (const auto& [key, value] : json->items()) {
    if (value.is_null()) continue;
    std::string held = value.is_string() ? value.get<std::string>() : ToText(value);
    if (held.size() > kLargestValue) {
      LogWarning(
          "Ignoring the remote value \"{}\": it holds {} KB, and no more than {} KB is taken", key,
          held.size() / 1024, kLargestValue / 1024);
      continue;
    }
    if (held.empty()) LogWarning("The remote value \"{}\" is empty", key);
    values[key] = std::move(held);
  }
  return values;
}

}  // namespace

LocalRemoteService::LocalRemoteService(std::string address)
    : address_(std::move(address)),
      folder_(DataFolder::Current()),
      main_thread_(Engine::Current().MainThread()) {}

void LocalRemoteService::SetDefaults(RemoteTexts defaults) {
  const std::lock_guard lock(mutex_);
  defaults_ = std::move(defaults);
}

// A file from outside is read and parsed on another thread, since a large one would stall a frame.
// A headless engine takes its values in the next frame all the same, waiting for them if need be,
// so that runs repeat. Either way values change only on the main thread, between frames.
void LocalRemoteService::FetchAndActivate(std::function<void()> on_complete) {
  const auto fail = [this, on_complete] {
    main_thread_.Post([this, on_complete] {
      Finish(std::nullopt);
      on_complete();
    });
  };
  if (address_.empty()) {
    const std::shared_future<std::optional<RemoteTexts>> reading =
        std::async(std::launch::async, [folder = folder_] { return ReadFile(folder); }).share();
    const auto take = [this, on_complete, reading] {
      Finish(reading.get());
      on_complete();
    };
    if (Engine::Current().Options().headless) return main_thread_.Post(take);
    downloads_.Run(
        [this, reading, take](std::stop_token) {
          reading.wait();
          main_thread_.Post(take);
        },
        fail);
    return;
  }
  downloads_.Run(
      [this, on_complete](std::stop_token stop) {
        const std::optional<std::string> body = HttpGet(address_, kLimits, stop);
        main_thread_.Post(
            [this, on_complete,
             fetched = body ? ParseValues(*body, AddressForLog(address_)) : std::nullopt] {
              Finish(fetched);
              on_complete();
            });
      },
      fail);
}

// Only a failure to read, such as running out of memory, makes the fetch fail: it is no stranger
// than one that finds the network down.
std::optional<RemoteTexts> LocalRemoteService::ReadFile(const DataFolder& folder) {
  try {
    const std::optional<std::string> text = folder.Read(kFileName, kLargestValuesFile);
    return text ? ParseValues(*text, kFileName).value_or(RemoteTexts{}) : RemoteTexts{};
  } catch (const std::exception& error) {
    LogError("Cannot read {}: {}", kFileName, error.what());
    return std::nullopt;
  }
}

void LocalRemoteService::Finish(std::optional<RemoteTexts> fetched) {
  const std::lock_guard lock(mutex_);
  if (fetched) {
    active_ = std::move(*fetched);
    last_fetch_ = {FetchInfo::Status::Success};
  } else {
    last_fetch_ = {FetchInfo::Status::Failure, FetchInfo::FailureReason::Error};
  }
}

FetchInfo LocalRemoteService::LastFetch() const {
  const std::lock_guard lock(mutex_);
  return last_fetch_;
}

std::string LocalRemoteService::GetString(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  for (const RemoteTexts* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

}  // namespace merivalo
