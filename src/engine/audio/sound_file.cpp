#include "engine/audio/sound_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace merivalo {
namespace {

// No sound of the app is longer; a header that claims more is not believed.
constexpr double kLongestSeconds = 600;
constexpr int kBytesPerRead = 16 << 10;

// Fills `samples` from the front, as far as the file goes: a file that ends early or breaks off
// leaves silence after what it held.
void Decode(const std::string& path, Samples& samples, const std::stop_token& stop) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) == 0) {
    const std::size_t total = samples.data.size();
    std::size_t written = 0;
    int section = 0;
    while (written < total && !stop.stop_requested()) {
      const auto room = static_cast<int>(
          std::min<std::size_t>(kBytesPerRead, (total - written) * sizeof(std::int16_t)));
      const long bytes =
          ov_read(&file, reinterpret_cast<char*>(samples.data.data() + written), room,
                  /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, &section);
      // A hole in the stream is skipped; its end or a broken stream ends the decoding.
      if (bytes == OV_HOLE) continue;
      if (bytes <= 0 || section != 0) break;
      written += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
      samples.ready.store(written / samples.channels, std::memory_order_release);
    }
    ov_clear(&file);
  }
  samples.ready.store(samples.frames, std::memory_order_release);
}

}  // namespace

SoundFile::SoundFile(std::string path) : path_(std::move(path)) {
  OggVorbis_File file;
  if (path_.empty() || ov_fopen(path_.c_str(), &file) != 0) return;
  const vorbis_info* info = ov_info(&file, -1);
  const ogg_int64_t frames = ov_pcm_total(&file, -1);
  if (info && (info->channels == 1 || info->channels == 2) && info->rate > 0 &&
      ov_streams(&file) == 1 && frames > 0 &&
      static_cast<double>(frames) <= kLongestSeconds * static_cast<double>(info->rate)) {
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
    frames_ = static_cast<std::size_t>(frames);
  }
  ov_clear(&file);
}

SoundFile::~SoundFile() = default;

std::shared_ptr<const Samples> SoundFile::Decoded() {
  if (!samples_ && frames_ > 0) {
    decoder_ = {};
    samples_ = std::make_shared<Samples>(channels_, rate_, frames_);
    decoder_ = std::jthread([path = path_, samples = samples_](const std::stop_token& stop) {
      Decode(path, *samples, stop);
    });
  }
  return samples_;
}

bool SoundFile::Forget() {
  if (!samples_ || samples_->ready.load() < frames_ || samples_.use_count() > 1) return false;
  decoder_ = {};
  samples_.reset();
  return true;
}

}  // namespace merivalo
