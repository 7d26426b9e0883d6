/*
 * Gives both back-ends their shared gates: a refusal that applies is logged and stops the caller,
 * and requests for one format are spaced by the manager's interval.
 */
#include "services/ads/ads_back_end.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace merivalo::Orvendel {

bool AdsBackEnd::Refused(AdLogContext context, std::initializer_list<Refusal> refusals) const {
  for (const Refusal& refusal : refusals) {
    if (refusal.applies) {
      log_(refusal.line, context);
      return true;
    }
  }
  return false;
}

// With an interval of 5, a request made at 10 allows the next only after 15.
bool AdsBackEnd::MayRequest(AdFormat format, float last_request_time) const {
  return IsUsingAdFormat(format) &&
         Time::Now() - last_request_time > manager_.TimeBetweenAdRequests();
}

std::string TrimmedId(std::string_view id) { return std::string(Trimmed(id)); }

}  // namespace merivalo::Orvendel
