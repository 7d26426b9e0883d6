#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace merivalo {

// The decoded samples of a sound: 16-bit, one channel or two side by side, at the sound's own rate.
// They are filled from the front on a thread of their own, and may be played meanwhile.
struct Samples {
  Samples(int channels, int rate, std::size_t frames)
      : channels(channels), rate(rate), frames(frames), data(frames * channels) {}

  // Of `side`, 0 left or 1 right; a single channel is both.
  std::int16_t At(std::size_t frame, int side) const {
    return data[frame * channels + (channels == 2 ? side : 0)];
  }

  const int channels;
  const int rate;
  const std::size_t frames;
  std::vector<std::int16_t> data;
  // How many frames are decoded; those below it no longer change.
  std::atomic<std::size_t> ready = 0;
};

// A compressed sound (Ogg Vorbis). Opening reads its header alone, and the samples are decoded in
// the background only once they are to be heard, so even music loads without stalling a frame.
class SoundFile {
 public:
  explicit SoundFile(std::string path);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  // 0 when the file is missing, cut short or of another kind.
  double Seconds() const { return rate_ > 0 ? static_cast<double>(frames_) / rate_ : 0; }
  // Begins the decoding the first time. Every channel that plays the sound shares them.
  std::shared_ptr<const Samples> Decoded();
  // What the decoded samples take, while they are kept.
  std::size_t Bytes() const { return samples_ ? samples_->data.size() * sizeof(std::int16_t) : 0; }
  // Lets go of the decoded samples unless something still plays them. True when they went.
  bool Forget();

 private:
  std::string path_;
  int channels_ = 0;
  int rate_ = 0;
  std::size_t frames_ = 0;
  std::shared_ptr<Samples> samples_;
  std::jthread decoder_;
};

}  // namespace merivalo
