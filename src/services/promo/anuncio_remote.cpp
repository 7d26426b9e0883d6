/*
 * Reads the JSON list of promotions and draws one by weight. A list that fails to parse comes back
 * empty, and the draw then yields nothing.
 */
#include "services/promo/anuncio_remote.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/json.h"

namespace merivalo {
namespace {

bool ReadEntry(const Json& record, AnuncioRemote& entry) {
  return ReadOptional(record, "link", entry.link) && ReadOptional(record, "img", entry.img) &&
         ReadOptional(record, "prob", entry.prob);
}

}  // namespace

std::vector<AnuncioRemote> ParseAnuncios(std::string_view text) {
  const std::optional<Json> json = ParseJson(text, "The list of promotions");
  if (!json) return {};
  std::vector<AnuncioRemote> entries;
  if (!ReadRecords(*json, entries, ReadEntry)) {
    LogWarning("The list of promotions is not a valid list");
    return {};
  }
  Log("-->Json parsed {}", entries.size());
  return entries;
}

std::optional<int> PickAnuncio(const std::vector<AnuncioRemote>& entries, Rng& random) {
  std::int64_t total = 0;
  for (const AnuncioRemote& entry : entries) {
    Log("url {} img:{} prob:{}", AddressForLog(entry.link), AddressForLog(entry.img), entry.prob);
    total += entry.prob;
  }
  if (total <= 0) {
    Log("No promotion can be drawn from a total weight of {}", total);
    return std::nullopt;
  }

  const auto drawn = static_cast<std::int64_t>(random.Next() % total);
  Log("-->numR {}", drawn);
  int index = 0;
  // Walks the running sum until it passes `drawn`. With weights 1, 0 and 3 the total is 4: a draw
  // of 0 gives index 0, draws of 1 to 3 give index 2, and the zero weight is never picked. The
  // index stays in range because the sum over the whole list is `total`, which is above `drawn`.
  for (std::int64_t sum = entries[0].prob; sum <= drawn; sum += entries[index].prob) ++index;
  return index;
}

}  // namespace merivalo
