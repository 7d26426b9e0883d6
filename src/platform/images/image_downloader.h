#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/render/sprite.h"

namespace merivalo {

// Fetches pictures from the web.
class ImageDownloader {
 public:
  virtual ~ImageDownloader() = default;

  // `on_done` runs later, on the main thread. Its sprite is empty when the download failed or
  // brought no picture.
  virtual void Load(const std::string& url, Callback<Sprite> on_done) = 0;
};

}  // namespace merivalo
