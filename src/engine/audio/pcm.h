#pragma once

#include <cstdint>

namespace merivalo {

// The rate at which the mixer plays, and at which sounds are rendered. Speech is stored at a lower
// one, and the mixer steps through it the faster.
inline constexpr int kSampleRate = 44100;

// The samples of one instant of a stereo sound.
struct PcmFrame {
  std::int16_t left;
  std::int16_t right;
};

}  // namespace merivalo
