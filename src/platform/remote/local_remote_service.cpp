#include "platform/remote/local_remote_service.h"

#include "engine/core/log.h"
#include "engine/resources/json.h"
#include "platform/http/http_get.h"

namespace merivalo {
namespace {

constexpr std::string_view kFileName = "remote.json";
constexpr HttpLimits kLimits{.time = std::chrono::seconds(8), .bytes = 1 << 20};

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
    values[key] = value.is_string() ? value.get<std::string>() : ToText(value);
    if (values[key].empty()) LogWarning("The remote value \"{}\" is empty", key);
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

// The file is small, and reading it in the next frame keeps runs repeatable. Either way values
// change only on the main thread, between frames.
void LocalRemoteService::FetchAndActivate(std::function<void()> on_complete) {
  if (address_.empty()) {
    main_thread_.Post([this, on_complete] {
      Finish(ReadFile());
      on_complete();
    });
    return;
  }
  downloads_.Run([this, on_complete](std::stop_token stop) {
    const std::optional<std::string> body = HttpGet(address_, kLimits, stop);
    main_thread_.Post(
        [this, on_complete, fetched = body ? ParseValues(*body, address_) : std::nullopt] {
          Finish(fetched);
          on_complete();
        });
  });
}

RemoteTexts LocalRemoteService::ReadFile() const {
  const std::optional<std::string> text = folder_.Read(kFileName);
  return text ? ParseValues(*text, kFileName).value_or(RemoteTexts{}) : RemoteTexts{};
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
