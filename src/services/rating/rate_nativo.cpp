/*
 * Asks the store for a review in two steps, request and launch, and falls back to the store page
 * when either fails or the app never loses focus. Answer turns each store callback into something
 * that the Review routine can await.
 */
#include "services/rating/rate_nativo.h"

#include "engine/device/device.h"
#include "platform/provider.h"
#include "platform/review/store_review.h"

namespace merivalo {
namespace {

// How long the store's dialog has to take the focus.
constexpr float kDialogGrace = 0.25f;

// A callback's value that a routine can wait for. The callback may outlive the routine.
template <class T>
class Answer {
 public:
  Callback<T> Receiver() const {
    return Callback<T>::Unowned([value = value_](T received) { value->emplace(received); });
  }
  Wait AsWait() const {
    return Until([value = value_] { return value->has_value(); });
  }
  // Call it only after the wait has ended, since it dereferences the optional unchecked.
  const T& Value() const { return **value_; }

 private:
  std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace

void RateNativo::OnCreate() {
  if (Instance) return DestroyComponent();
  Instance = this;
}

void RateNativo::OnAppFocus(bool focused) {
  if (!focused) abrirUrl = false;
}

void RateNativo::Rate() {
  if (StoreReview* store = Provided<StoreReview>()) {
    StartRoutine(Review(store));
  } else {
    OpenStorePage();
  }
}

Routine RateNativo::Review(StoreReview* store) {
  abrirUrl = true;
  // Two optionals nest here: the outer one fills when the callback fires, and the inner one is
  // empty when the request brought no review info.
  const Answer<std::optional<ReviewInfo>> info;
  store->RequestReviewFlow(info.Receiver());
  co_await info;
  if (!info.Value()) co_return OpenStorePage();

  co_await NextFrame();
  const Answer<bool> succeeded;
  store->LaunchReviewFlow(*info.Value(), succeeded.Receiver());
  co_await succeeded;
  if (!succeeded.Value()) co_return OpenStorePage();

  co_await Seconds(kDialogGrace);
  // Success alone does not show that a dialog appeared. OnAppFocus clears the flag on a loss of
  // focus, so a flag still set means that nothing took over.
  if (abrirUrl) OpenStorePage();
}

void RateNativo::OpenStorePage() const {
  if (!store_page_.empty()) Device::OpenLink(store_page_);
}

}  // namespace merivalo
