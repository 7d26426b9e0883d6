#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/pcm.h"
#include "engine/audio/sound_file.h"

namespace merivalo {

// One sound in the mixer. The main thread sets the controls while the device's thread plays it.
struct Channel {
  explicit Channel(std::shared_ptr<const Samples> sound) : sound(std::move(sound)) {}

  // Null where there is no speaker to hear it; the mixer is given none such.
  const std::shared_ptr<const Samples> sound;
  std::atomic<float> volume = 1;
  std::atomic<float> pitch = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> paused = false;
  std::atomic<bool> stopped = false;
};

// Adds up any number of channels, each at its own pitch. Changes of volume, pauses and stops are
// ramped over a few milliseconds, so that none of them clicks.
class Mixer {
 public:
  // The mixer lets go of the channel when it has ended or was stopped.
  void Add(std::shared_ptr<const Channel> channel);
  // Fills `out` with the next samples, left and right in turn.
  void Mix(std::span<float> out);

 private:
  struct Playhead {
    // False once there is nothing more to play.
    bool MixInto(std::span<float> out);

    std::shared_ptr<const Channel> channel;
    float gain;
    double position = 0;
  };

  std::mutex mutex_;
  std::vector<Playhead> added_;
  // Mix's alone, so that Add never waits for the mixing.
  std::vector<Playhead> playing_;
};

}  // namespace merivalo
