#pragma once

#include "shell/audio/audio_manager.h"

namespace merivalo {

// A sound that its owner can cut short. It also ends with its owner.
class ManualSound {
 public:
  ManualSound() = default;
  ManualSound(const ManualSound&) = delete;
  ManualSound& operator=(const ManualSound&) = delete;
  ~ManualSound() { Release(); }

  // A `looping` sound plays until it is released.
  void Play(const Clip& clip, float pitch = 1, bool looping = false) {
    Release();
    if (AudioManager::Instance) source_ = AudioManager::Instance->PlayManualSound(clip);
    if (source_) source_->pitch = pitch;
    if (source_) source_->loop = looping;
  }

  void Release() {
    if (source_ && AudioManager::Instance) {
      AudioManager::Instance->DeleteManualAudioSource(std::exchange(source_, {}));
    }
  }

 private:
  Ref<AudioSource> source_;
};

}  // namespace merivalo
