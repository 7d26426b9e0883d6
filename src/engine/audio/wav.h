#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The one format of all sounds, shared with the generator: 16-bit stereo PCM at 44.1 kHz.
namespace merivalo {

inline constexpr int kSampleRate = 44100;

// The samples of one instant.
struct PcmFrame {
  std::int16_t left;
  std::int16_t right;
};

// The start of a WAV file; the frames follow.
struct WavHeader {
  explicit WavHeader(std::size_t frames)
      : riff_size(static_cast<std::uint32_t>(36 + frames * sizeof(PcmFrame))),
        data_size(static_cast<std::uint32_t>(frames * sizeof(PcmFrame))) {}

  std::array<char, 4> riff{'R', 'I', 'F', 'F'};
  std::uint32_t riff_size;
  std::array<char, 8> wave_format{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t format_size = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 2;
  std::uint32_t frames_per_second = kSampleRate;
  std::uint32_t bytes_per_second = kSampleRate * sizeof(PcmFrame);
  std::uint16_t bytes_per_frame = sizeof(PcmFrame);
  std::uint16_t bits_per_sample = 16;
  std::array<char, 4> data{'d', 'a', 't', 'a'};
  std::uint32_t data_size;
};

static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

}  // namespace merivalo
