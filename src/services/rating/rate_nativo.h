#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"

namespace merivalo {

class StoreReview;

// Runs the store's in-app review, and opens the app's store page where that shows nothing.
class RateNativo : public Component {
 public:
  static inline Ref<RateNativo> Instance;

  // The store page is `androidRateUrl` followed by `applicationId`.
  RateNativo(const std::string& androidRateUrl, const std::string& applicationId)
      : store_page_(androidRateUrl + applicationId) {}

  void Rate();

 private:
  void OnCreate() override;
  void OnAppFocus(bool focused) override;

  Routine Review(StoreReview* store);
  void OpenStorePage() const;

  std::string store_page_;
  // The app has kept the focus since the review began, so no dialog of the store took over.
  bool abrirUrl = false;
};

}  // namespace merivalo
