#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace merivalo {

// What a promotion button shows and opens.
struct Promotion {
  Sprite image;
  std::string link;

  // Opens the link as the app's own pause, so that coming back shows no app-open advertisement.
  void Open() const;
};

// Whether a remote link could be opened. One that could not is logged, and is not worth showing.
bool IsUsablePromotionLink(const std::string& link);

}  // namespace merivalo
