#pragma once

#include <span>
#include <string>

#include "engine/audio/wav.h"

namespace merivalo {

// A rendered sound, mapped into memory. Opening reads the header alone and the system fetches the
// rest in the background, so even music loads without stalling a frame.
class SoundFile {
 public:
  explicit SoundFile(const std::string& path);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  // Empty when the file is missing, cut short or of another format.
  std::span<const PcmFrame> Frames() const { return frames_; }

 private:
  std::span<char> mapping_;
  std::span<const PcmFrame> frames_;
};

}  // namespace merivalo
