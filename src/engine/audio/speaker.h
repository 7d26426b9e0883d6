#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/mixer.h"

namespace merivalo {

// The sound device, playing a mixer on a thread of its own.
class Speaker {
 public:
  // Null, with a log line, when there is no device.
  static std::unique_ptr<Speaker> Open();
  ~Speaker();

  void Play(std::shared_ptr<const Channel> channel) { mixer_.Add(std::move(channel)); }

 private:
  Speaker() = default;

  Mixer mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace merivalo
