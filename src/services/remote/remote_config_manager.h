#pragma once

#include <optional>
#include <utility>

#include "engine/core/component.h"
#include "services/promo/promotion.h"

namespace merivalo {

class RemoteService;

// Fetches the remote values once analytics is ready, and then the remote promotion.
class RemoteConfigManager : public Component {
 public:
  static inline Ref<RemoteConfigManager> Instance;
  // The remote promotion has been loaded.
  static inline Event<> OnRemoteConfigReady;

  explicit RemoteConfigManager(Promotion default_promotion = {})
      : default_promotion_(std::move(default_promotion)) {}

  // Starts a fetch. The analytics worker thread calls it too.
  void IniciarRemoteConfig();
  void IniciarCrossPromotionRemoteConfig();

  // The remote promotion once it has loaded, and until then the default.
  const Promotion& CurrentPromotion() const {
    return loaded_promotion_ ? *loaded_promotion_ : default_promotion_;
  }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  Routine FetchAgain();
  void FetchComplete();
  Routine CargarRemoteConfigCrossNuevo();

  // Looked up once, since the worker thread may not ask the engine.
  RemoteService* service_ = nullptr;
  Promotion default_promotion_;
  std::optional<Promotion> loaded_promotion_;
};

}  // namespace merivalo
