#pragma once

#include <utility>

#include "engine/core/component.h"

namespace merivalo {

// Marks a window that the back key closes, rather than leaving the game or the app under it.
class ClosesOnBack : public Component {
 public:
  explicit ClosesOnBack(Action close) : close_(std::move(close)) {}

  void Close() const { close_(); }

 private:
  Action close_;
};

}  // namespace merivalo
