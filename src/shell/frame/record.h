#pragma once

#include <string_view>

namespace merivalo {

struct RecordResult {
  int best = 0;
  bool is_new = false;
};

// Which scores beat the record: points, or times and moves. For the latter a stored 0 means that
// there is no record yet. Points that count against a player are lower-is-better too, but 0 is
// the best of them, and there is no record only while the key is absent.
enum class RecordOrder { kHigherIsBetter, kLowerIsBetter, kLowerFromZero };

// Saves `score` under `key` if it beats the record there.
RecordResult SubmitRecord(std::string_view key, int score,
                          RecordOrder order = RecordOrder::kHigherIsBetter);

}  // namespace merivalo
