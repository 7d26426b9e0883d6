#include "platform/analytics/local_analytics.h"

#include <fcntl.h>

#include <filesystem>
#include <thread>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/resources/data_folder.h"
#include "engine/resources/files.h"
#include "engine/resources/json.h"

namespace merivalo {
namespace {

std::string ToLine(std::string_view name, const AnalyticsParameters& parameters) {
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  return ToText({{"event", name}, {"parameters", values}}) + '\n';
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::size_t max_bytes)
    : folder_(DataFolder::Current().Path()), max_bytes_(max_bytes) {}

// Always available, even without a folder to write to: remote values and the menu wait for this.
// The next frame sees its worker out, so that readiness comes in the same frame of every run.
void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
  Engine::Current().MainThread().Post([continuation = std::move(continuation)] {
    std::thread(continuation, DependencyStatus::Available).join();
  });
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  namespace fs = std::filesystem;
  const std::string line = ToLine(name, parameters);
  const fs::path path = fs::path(folder_) / "analytics.jsonl";
  constexpr int kAppend = O_WRONLY | O_APPEND | O_CREAT;

  std::error_code error;
  fs::create_directories(folder_, error);
  std::optional<FileHandle> file = OpenRegularFile(path, kAppend);
  if (file && file->Size() + line.size() > max_bytes_) {
    file.reset();
    fs::rename(path, fs::path(folder_) / "analytics.old.jsonl", error);
    if (!error) file = OpenRegularFile(path, kAppend);
  }
  const bool written = file && file->WriteAll(line);
  if (!written && !std::exchange(failure_logged_, true)) {
    LogWarning("Analytics events cannot be written to {}", path.string());
  }
}

}  // namespace merivalo
