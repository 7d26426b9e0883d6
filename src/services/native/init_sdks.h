#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace merivalo {

// Spreads initialisations over frames: one a frame, from the last to the first. An empty entry uses
// up its frame.
class InitSDKs : public Component {
 public:
  explicit InitSDKs(std::vector<Action> initializations)
      : m_initializations(std::move(initializations)), m_remainingSDKs(m_initializations.size()) {}

 private:
  void Update() override {
    if (m_remainingSDKs > 0) m_initializations[--m_remainingSDKs]();
  }

  std::vector<Action> m_initializations;
  std::size_t m_remainingSDKs;
};

}  // namespace merivalo
