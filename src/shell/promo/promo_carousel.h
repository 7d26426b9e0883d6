#pragma once

#include "engine/core/object.h"
#include "services/promo/promotion.h"

namespace merivalo {

inline constexpr float kPromoCarouselHeight = 112;

// What is promoted while no remote promotion has loaded: the publisher's page of games.
Promotion DefaultPromotion();

// The most room that a promotion's picture has, in dp. A picture from outside is kept no larger.
Vec2 PromotionPictureRoom();

// Fills `strip` with the carousel of promotions and its two arrows.
void AddPromoCarousel(Object& strip);

}  // namespace merivalo
