#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace merivalo {

// What one impression of an advertisement earned.
struct AdRevenue {
  std::string ad_platform;
  std::string currency;
  double revenue = 0;
  // Either may be empty.
  std::string ad_unit_id;
  std::string network_name;
};

// The service that values the players whom a campaign brought in.
class Attribution {
 public:
  virtual ~Attribution() = default;

  // `attributes` alternates names and values.
  virtual void SendEvent(std::string_view name, const std::vector<std::string>& attributes) = 0;
  virtual void SendAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace merivalo
