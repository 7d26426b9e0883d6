#pragma once

namespace merivalo {

class Object;

inline constexpr float kRateBannerHeight = 72;

// Makes `row` a button that invites the player to rate the app.
void AddRateBanner(Object& row);

}  // namespace merivalo
