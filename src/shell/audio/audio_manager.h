#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace merivalo {

// Plays the music and the effects, and holds the sound switch. It lives on the root's object; a
// second one stays inert.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  // Starts with the next fixed step, so it waits while the time scale is 0. `pitch` has no effect.
  void PlaySound(Clip clip, float playVolume = 1, float pitch = 1);
  // The same, as a sequence for the caller to run.
  Routine OneShot(Clip clip, float playVolume);
  void PlayClick();
  bool StopSound(const Ref<AudioSource>& source);
  // Starts at once and plays to its end; nothing while sound is off.
  void PlaySoundNumero(Clip clip) { PlayUnkeptSound(std::move(clip)); }

  // Loops `clip`. Other music fades out first.
  void PlayMusic(Clip clip, float playVolume = 1);
  // At once: `withFade` has no effect.
  void StopMusic(bool withFade = false);
  bool IsMusicPlaying() const;
  void SetMusicVolume(float newVolume);

  // Plays at once on `source`, or on a new one, which is the caller's until deleted. Returns that
  // source; none while sound is off or when `source` is not, or no longer, one of these.
  Ref<AudioSource> PlayManualSound(Clip clip, const Ref<AudioSource>& source = {},
                                   float playVolume = 1);
  bool IsManualSoundPlaying(const Ref<AudioSource>& source) const;
  bool DeleteManualAudioSource(const Ref<AudioSource>& source);
  // A manual sound that nobody keeps: its source goes when it has finished.
  void PlayUnkeptSound(Clip clip);

  // The sound switch. Both store it.
  void SetVolume(bool opt);
  void ToggleVolume();
  bool GetVolume() const { return volume_; }

 private:
  using Sources = std::vector<AudioSource*>;

  static constexpr float fadeTimeInSeconds_ = 0.3f;

  void OnCreate() override;
  void Update() override;

  AudioSource& StartSource(Clip clip, float volume);
  void StartMusic(Clip clip, float playVolume);
  void AdvanceFade();
  void Switch(bool on, float music_volume);
  float Audible(float volume) const { return volume_ ? volume : 0; }

  bool volume_ = true;
  Sources fxSources_;
  Sources fxSourcesManual_;
  // Sources that only need releasing once they have finished.
  Sources unkept_;

  AudioSource* musicSource_ = nullptr;
  float currentMusicVolume_ = 1;
  bool changingMusic_ = false;
  float startTime_ = 0;
  Clip nextMusicClip_;
  float nextMusicVolume_ = 1;
};

// The commonest calls. Without a root they do nothing.
void PlaySound(Clip clip, float volume = 1);
// Unlike PlaySound, these two are heard while the time scale is 0.
void PlayClick();
inline void PlaySoundAtOnce(Clip clip) {
  if (AudioManager::Instance) AudioManager::Instance->PlayUnkeptSound(std::move(clip));
}

}  // namespace merivalo
