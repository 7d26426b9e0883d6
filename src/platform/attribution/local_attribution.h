#pragma once

#include "platform/attribution/attribution.h"

namespace merivalo {

// Writes each record to the log; nothing leaves the machine.
class LocalAttribution : public Attribution {
 public:
  void SendEvent(std::string_view name, const std::vector<std::string>& attributes) override;
  void SendAdRevenue(const AdRevenue& record) override;
};

}  // namespace merivalo
