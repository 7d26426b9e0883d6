/*
 * Turns the paid events of both back-ends into one kind of revenue record and hands it to the
 * attribution service, if there is one. The first tracker created subscribes to the manager's two
 * events; a later one destroys itself before subscribing, so an impression is not reported once
 * per tracker.
 */
#include "services/ads/singular_ad_impression_tracker.h"

#include "platform/attribution/attribution.h"
#include "platform/provider.h"
#include "services/ads/ads_manager.h"

namespace merivalo::Orvendel {
namespace {

constexpr float kMicrosPerUnit = 1'000'000;

void Send(const AdRevenue& record) {
  if (Attribution* attribution = Provided<Attribution>()) attribution->SendAdRevenue(record);
}

}  // namespace

void SingularAdImpressionTracker::OnCreate() {
  if (Instance) {
    DestroyComponent();
    return;
  }
  Instance = this;
  AdsManager::OnPaidEvent_Admob.Add(this, &SingularAdImpressionTracker::AdmobOnPaidEvent);
  AdsManager::OnPaidEvent_XMediator.Add(this, &SingularAdImpressionTracker::XMediatorOnPaidEvent);
}

void SingularAdImpressionTracker::AdmobOnPaidEvent(const AdValue& adValue,
                                                   const std::string& mediationAdapterClassName) {
  // Revenue arrives in millionths of the currency unit: 12,500 micros are sent as 0.0125, in the
  // currency that came with the value.
  Send({.ad_platform = "Admob",
        .currency = adValue.currency_code,
        .revenue = static_cast<float>(adValue.micros) / kMicrosPerUnit,
        .network_name = mediationAdapterClassName});
}

void SingularAdImpressionTracker::XMediatorOnPaidEvent(const ImpressionData& impressionData) {
  // Here the revenue is passed on unscaled and labelled as US dollars.
  Send({.ad_platform = "XMediator",
        .currency = "USD",
        .revenue = impressionData.revenue,
        .ad_unit_id = impressionData.placement_id,
        .network_name = impressionData.network_name});
}

}  // namespace merivalo::Orvendel
