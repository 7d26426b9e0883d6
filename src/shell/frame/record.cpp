#include "shell/frame/record.h"

#include "engine/prefs/prefs.h"

namespace merivalo {

RecordResult SubmitRecord(std::string_view key, int score) {
  const int best = Prefs().GetCount(key);
  if (score <= best) return {best, false};
  Prefs().SaveInt(key, score);
  return {score, true};
}

}  // namespace merivalo
