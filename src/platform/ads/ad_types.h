#pragma once

#include <cstdint>
#include <string>

namespace merivalo {

enum class BannerPosition { Bottom, Top };
enum class BannerSize { Phone, Tablet, Rectangle };

// One impression, as the mediation layer reports it.
struct ImpressionData {
  // In US dollars.
  double revenue = 0;
  std::string placement_id;
  std::string network_name;
};

// What an impression earned, as the advertising network reports it.
struct AdValue {
  std::int64_t micros = 0;
  std::string currency_code;
};

}  // namespace merivalo
