#pragma once

#include <string_view>

namespace merivalo {

struct RecordResult {
  int best = 0;
  bool is_new = false;
};

// Saves `score` under `key` if it is above the record there.
RecordResult SubmitRecord(std::string_view key, int score);

}  // namespace merivalo
