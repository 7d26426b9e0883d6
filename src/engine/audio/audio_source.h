#pragma once

#include "engine/audio/clip.h"
#include "engine/core/component.h"

namespace merivalo {

// Plays a clip. Any number of sources may sound at once. They ignore the time scale, wait in
// silence while the app is paused, and stop when disabled or destroyed. Whether one is playing
// follows the engine's clock, so the app behaves the same with and without a sound device.
class AudioSource : public Component {
 public:
  explicit AudioSource(Clip initial_clip = {}, float initial_volume = 1)
      : clip(std::move(initial_clip)), volume(initial_volume) {}

  // Taken by the next Play.
  Clip clip;
  // These three also change what is already playing.
  float volume;
  bool loop = false;
  // 2 is an octave higher and twice as fast.
  float pitch = 1;

  // From the start, or from where Pause left it. Nothing plays on a source that is not running,
  // nor without a clip; a clip that does not exist is logged once.
  void Play();
  // Plays `sound` once over whatever else is playing, at `gain` times the volume.
  void PlayOneShot(const Clip& sound, float gain = 1);
  // These three cover the one-shots too.
  void Pause();
  void Stop();
  bool IsPlaying() const;

 private:
  void OnCreate() override;
  void OnDisable() override { Stop(); }
};

}  // namespace merivalo
