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
  const std::span<const PcmFrame> frames = channel->frames;
  const auto length = static_cast<double>(frames.size());
  const bool loop = channel->loop;
  const bool stopped = channel->stopped;
  const bool held = stopped || channel->paused;
  const float target = held ? 0 : channel->volume.load();
  const float pitch = channel->pitch;

  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    gain = std::clamp(target, gain - kGainStep, gain + kGainStep);
    if (held && gain == 0) return !stopped;
    if (position >= length) {
      if (!loop) return false;
      position = std::fmod(position, length);
    }
    const auto index = static_cast<size_t>(position);
    const auto between = static_cast<float>(position - static_cast<double>(index));
    const PcmFrame from = frames[index];
    const PcmFrame to = index + 1 < frames.size() ? frames[index + 1] : loop ? frames[0] : from;
    out[i] += Lerp<float>(from.left, to.left, between) * gain / kFullScale;
    out[i + 1] += Lerp<float>(from.right, to.right, between) * gain / kFullScale;
    position += pitch;
  }
  return true;
}

}  // namespace merivalo
