#pragma once

#include <memory>

#include "engine/core/engine.h"

namespace merivalo {

template <class Interface>
struct ProviderSlot : Subsystem {
  std::unique_ptr<Interface> implementation;
};

// Installs the implementation of an interface for as long as the engine runs.
template <class Interface, class Implementation = Interface, class... Args>
Implementation& Provide(Args&&... args) {
  auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
  Implementation& implementation = *made;
  Engine::Get<ProviderSlot<Interface>>().implementation = std::move(made);
  return implementation;
}

// Null when nothing was installed.
template <class Interface>
Interface* Provided() {
  return Engine::Get<ProviderSlot<Interface>>().implementation.get();
}

}  // namespace merivalo
