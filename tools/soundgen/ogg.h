#pragma once

#include <filesystem>
#include <span>

namespace merivalo::soundgen {

// How much the encoder may take away, from -0.1, the least faithful, to 1. At 0.4 what the app
// renders sounds as it was, and a second of stereo music takes about 10 KB.
inline constexpr float kMusicQuality = 0.4f;

// Writes `samples`, from -1 to 1 and with the channels side by side, as an Ogg Vorbis file. The
// file is written under another name first, since a running app may be reading the old one.
void WriteOgg(const std::filesystem::path& path, int channels, int rate,
              std::span<const float> samples, float quality = kMusicQuality);

}  // namespace merivalo::soundgen
