/*
 * Turns each attribution record into one log line of names and values.
 */
#include "platform/attribution/local_attribution.h"

#include "engine/core/log.h"

namespace merivalo {

void LocalAttribution::SendEvent(std::string_view name,
                                 const std::vector<std::string>& attributes) {
  std::string line(name);
  // Stops before a last name that has no value: "level", "3", "mode" gives " level=3" and drops
  // "mode". An empty list leaves just the event's name.
  for (size_t i = 0; i + 1 < attributes.size(); i += 2) {
    line += fmt::format(" {}={}", attributes[i], attributes[i + 1]);
  }
  Log("[Attribution] {}", line);
}

void LocalAttribution::SendAdRevenue(const AdRevenue& record) {
  Log("[Attribution] ad_revenue platform={} revenue={} currency={} unit={} network={}",
      record.ad_platform, record.revenue, record.currency, record.ad_unit_id, record.network_name);
}

}  // namespace merivalo
