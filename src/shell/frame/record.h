#pragma once

#include <string_view>

namespace merivalo {

struct RecordResult {
  int best = 0;
  bool is_new = false;
};

// Saves `score` under `key` if it is above the record there.
RecordResult SubmitRecord(std::string_view key, int score);

// The end pop-up of a game without an end of its own, which is won by beating the record.
void ShowRecordResult(int score, RecordResult record);

}  // namespace merivalo
