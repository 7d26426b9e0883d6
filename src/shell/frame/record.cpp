#include "shell/frame/record.h"

#include "engine/prefs/prefs.h"
#include "shell/root/game_manager.h"

namespace merivalo {

RecordResult SubmitRecord(std::string_view key, int score, RecordOrder order) {
  const int best = Prefs().GetCount(key);
  const bool beaten =
      order == RecordOrder::kHigherIsBetter ? score > best : best <= 0 || score < best;
  if (!beaten) return {best, false};
  Prefs().SaveInt(key, score);
  return {score, true};
}

void ShowRecordResult(int score, RecordResult record) {
  const auto result = record.is_new ? EndGamePopUpType::win : EndGamePopUpType::lose;
  GameManager::Instance->ShowEndGamePanel(result, score, record.best, record.is_new);
}

}  // namespace merivalo
