/*
 * Adds the rows under the grid in the order they appear, the rate banner above the promotions,
 * while the privacy notice goes on the view's own object, outside the column.
 */
#include "shell/menu/menu_services.h"

#include "shell/menu/menu_manager.h"
#include "shell/menu/menu_view.h"
#include "shell/privacy/privacy_notice.h"
#include "shell/promo/promo_carousel.h"
#include "shell/rating/rate_banner.h"

namespace merivalo {

void AddMenuServices(MenuView& view, MenuManager& menu) {
  menu.ratebanner = view.AddRowBelowGrid("RateBanner", kRateBannerHeight);
  AddRateBanner(*menu.ratebanner);
  AddPromoCarousel(view.AddRowBelowGrid("Promotions", kPromoCarouselHeight));
  AddPrivacyNotice(view.object());
}

}  // namespace merivalo
