#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace merivalo {
namespace {

constexpr float kRampSeconds = 0.01f;
constexpr float kGainStep = 1 / (kRampSeconds * kSampleRate);
constexpr float kFullScale = 32768;
// Above this level a pile of sounds is bent towards 1 instead of being clipped.
constexpr float kKnee = 0.7f;

float Limit(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Add(std::shared_ptr<const Channel> channel) {
  const float gain = channel->paused ? 0 : channel->volume.load();
  const std::lock_guard lock(mutex_);
  added_.push_back({std::move(channel), gain});
}

void Mixer::Mix(std::span<float> out) {
  {
    const std::lock_guard lock(mutex_);
    playing_.insert(playing_.end(), added_.begin(), added_.end());
    added_.clear();
  }
  std::ranges::fill(out, 0.f);
  for (Playhead& playhead : playing_) {
    if (!playhead.MixInto(out)) playhead.channel.reset();
  }
  std::erase_if(playing_, [](const Playhead& playhead) { return !playhead.channel; });
  for (float& sample : out) sample = Limit(sample);
}

bool Mixer::Playhead::MixInto(std::span<float> out) {
  const Samples& sound = *channel->sound;
  const auto length = static_cast<double>(sound.frames);
  const size_t ready = sound.ready.load(std::memory_order_acquire);
  const bool loop = channel->loop;
  const bool stopped = channel->stopped;
  const bool held = stopped || channel->paused;
  const float target = held ? 0 : channel->volume.load();
  // Speech is stored at a lower rate than the mixer's, and is stepped through the faster.
  const double step = channel->pitch * static_cast<double>(sound.rate) / kSampleRate;

  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    gain = std::clamp(target, gain - kGainStep, gain + kGainStep);
    if (held && gain == 0) return !stopped;
    if (position >= length) {
      if (!loop) return false;
      position = std::fmod(position, length);
    }
    const auto index = static_cast<size_t>(position);
    const size_t next = index + 1 < sound.frames ? index + 1 : loop ? 0 : index;
    // Decoding runs far ahead of playing, but a sound begun with its decoding waits for it.
    if (std::max(index, next) >= ready) continue;
    const auto between = static_cast<float>(position - static_cast<double>(index));
    for (const int side : {0, 1}) {
      out[i + side] +=
          Lerp<float>(sound.At(index, side), sound.At(next, side), between) * gain / kFullScale;
    }
    position += step;
  }
  return true;
}

}  // namespace merivalo
