/*
 * Compares a score with the stored best and writes only one that beats it.
 */
#include "shell/frame/record.h"

#include "engine/prefs/prefs.h"

namespace merivalo {

RecordResult SubmitRecord(std::string_view key, int score, RecordOrder order) {
  if (order == RecordOrder::kLowerFromZero) {
    // The default of -1 marks an absent key, so a first score of 0 is saved and then stands.
    const int best = Prefs().GetCount(key, -1);
    if (best >= 0 && score >= best) return {best, false};
    Prefs().SaveInt(key, score);
    return {score, true};
  }
  const int best = Prefs().GetCount(key);
  const bool beaten =
      order == RecordOrder::kHigherIsBetter ? score > best : best <= 0 || score < best;
  if (!beaten) return {best, false};
  Prefs().SaveInt(key, score);
  return {score, true};
}

}  // namespace merivalo
