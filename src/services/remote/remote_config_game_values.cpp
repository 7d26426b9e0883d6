/*
 * Parses the gameplay record by laying the JSON's members over a default-built one. A single
 * unusable member rejects the whole record, so callers never get a half-applied mix.
 */
#include "services/remote/remote_config_game_values.h"

#include "engine/core/log.h"
#include "engine/resources/json.h"

namespace merivalo {
namespace {

// Far above any sensible cost or reward, and far below overflow.
constexpr int kMaxAmount = 1'000'000;

// Accepts whole amounts from 0 to kMaxAmount, both included; others are logged.
std::optional<int> AsAmount(std::string_view name, const Json& value) {
  const std::optional<int> amount = JsonAs<int>(value);
  if (amount && *amount >= 0 && *amount <= kMaxAmount) return amount;
  LogUnusableField(name, value);
  return std::nullopt;
}

}  // namespace

std::optional<RemoteConfigGameValues> RemoteConfigGameValues::Parse(std::string_view text) {
  const std::optional<Json> json = ParseJson(text, "gameplay_values");
  if (!json) return std::nullopt;

  bool valid = json->is_object();
  // Clears `valid` and carries on rather than stopping, so that one pass logs each unusable
  // amount. The 0 it returns then is only a filler, because a record with `valid` false is never
  // handed out.
  const auto take = [&valid](std::string_view name, const Json& value) {
    const std::optional<int> amount = AsAmount(name, value);
    valid = valid && amount;
    return amount.value_or(0);
  };
  const auto read = [&](std::string_view name, int& field) {
    if (const Json& member = JsonMember(*json, name); !member.is_null()) field = take(name, member);
  };

  RemoteConfigGameValues values;
  for (CrownLock& lock : values.crownLocks) read(lock.name, lock.crowns);
  read("crownChallenge0", values.crownChallenge0);
  read("crownChallenge1", values.crownChallenge1);
  read("crownChallenge2", values.crownChallenge2);
  read("crownChallengeRewarded", values.crownChallengeRewarded);
  read("rewardedPopUpSessionRequisite", values.rewardedPopUpSessionRequisite);
  read("rewardedPopUpGamesRequisite", values.rewardedPopUpGamesRequisite);

  constexpr std::string_view kList = "crownRewardedValues";
  const Json& list = JsonMember(*json, kList);
  // A missing list is fine, but one of another type rejects the record.
  valid = valid && (list.is_null() || list.is_array());
  for (const Json& item : JsonArray(*json, kList)) {
    // Appends to the default list: a remote [40] gives 10, 20, 30, 40.
    values.crownRewardedValues.push_back(take(kList, item));
  }

  if (valid) return values;
  LogWarning("gameplay_values is not a valid record; the current values stay");
  return std::nullopt;
}

}  // namespace merivalo
