#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/resources/data_folder.h"
#include "platform/http/background_jobs.h"
#include "platform/remote/remote_service.h"

namespace merivalo {

// Takes the values from a JSON object: the one at `address` or, when that is empty, remote.json in
// the data folder. A member that is not a text stands for its own JSON, so records need no quoting.
// A missing or unusable file means no values; only a download, or a read that breaks down, fails.
// A file or download of more than kLargestValuesFile is refused whole, and a value of more than
// 32 KB alone.
class LocalRemoteService : public RemoteService {
 public:
  explicit LocalRemoteService(std::string address = {});

  void SetDefaults(RemoteTexts defaults) override;
  void FetchAndActivate(std::function<void()> on_complete) override;
  FetchInfo LastFetch() const override;
  std::string GetString(std::string_view key) const override;

 private:
  static std::optional<RemoteTexts> ReadFile(const DataFolder& folder);
  void Finish(std::optional<RemoteTexts> fetched);

  const std::string address_;
  const DataFolder folder_;
  const Mailbox main_thread_;

  mutable std::mutex mutex_;
  RemoteTexts defaults_;
  RemoteTexts active_;
  FetchInfo last_fetch_;

  BackgroundJobs downloads_;
};

}  // namespace merivalo
