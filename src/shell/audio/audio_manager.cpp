/*
 * Plays music on one looping source and gives every effect a source of its own on the same object.
 * Effects are kept in three lists by who ends them: Update releases finished ones from two lists,
 * while manual ones stay until their caller deletes them. Each volume passes through the sound
 * switch, and a change of music runs as a fade that Update advances frame by frame.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

using Sources = std::vector<AudioSource*>;

bool Holds(const Sources& sources, const Ref<AudioSource>& source) {
  return std::find(sources.begin(), sources.end(), source.Get()) != sources.end();
}

void SetVolumes(const Sources& sources, float volume) {
  for (AudioSource* source : sources) source->volume = volume;
}

// Destroys a source and drops its pointer in the same pass, so the list never keeps one that is
// gone.
void ReleaseFinished(Sources& sources) {
  std::erase_if(sources, [](AudioSource* source) {
    if (source->IsPlaying()) return false;
    source->DestroyComponent();
    return true;
  });
}

void Play(AudioSource& source, Clip clip, float volume) {
  source.clip = std::move(clip);
  source.volume = volume;
  source.Play();
}

}  // namespace

void AudioManager::OnCreate() {
  musicSource_ = &object().Add<AudioSource>();
  musicSource_->loop = true;
  if (!Instance) Instance = this;
}

// Manual sources are left out on purpose of ownership: a finished one may be played again by its
// caller.
void AudioManager::Update() {
  ReleaseFinished(fxSources_);
  ReleaseFinished(unkept_);
  if (changingMusic_) AdvanceFade();
}

AudioSource& AudioManager::StartSource(Clip clip, float volume) {
  AudioSource& source = object().Add<AudioSource>();
  Play(source, std::move(clip), volume);
  return source;
}

void AudioManager::PlaySound(Clip clip, float playVolume, float /*pitch*/) {
  StartRoutine(OneShot(std::move(clip), playVolume));
}

// With sound off the source still starts, at volume 0, so switching sound on makes the rest of it
// heard.
Routine AudioManager::OneShot(Clip clip, float playVolume) {
  co_await FixedStep();
  fxSources_.push_back(&StartSource(clip, Audible(playVolume)));
  co_await NextFrame();
}

void AudioManager::PlayClick() {
  if (GameManager::Instance) PlaySound(GameManager::Instance->audioClick);
}

bool AudioManager::StopSound(const Ref<AudioSource>& source) {
  if (!Holds(fxSources_, source)) return false;
  // Stopping is enough, as the next Update finds the source silent and releases it.
  source->Stop();
  return true;
}

void AudioManager::PlayUnkeptSound(Clip clip) {
  if (volume_) unkept_.push_back(&StartSource(std::move(clip), 1));
}

// Silence lets the clip start at once. Otherwise a different clip is only noted, and AdvanceFade
// starts it after the fade; asking for the clip that is already playing changes nothing.
void AudioManager::PlayMusic(Clip clip, float playVolume) {
  if (!IsMusicPlaying()) {
    StartMusic(std::move(clip), playVolume);
  } else if (volume_ && clip != musicSource_->clip) {
    nextMusicClip_ = std::move(clip);
    nextMusicVolume_ = playVolume;
    startTime_ = Time::Now();
    changingMusic_ = true;
  }
}

void AudioManager::StartMusic(Clip clip, float playVolume) {
  if (volume_) currentMusicVolume_ = playVolume;
  Play(*musicSource_, std::move(clip), Audible(playVolume));
}

// Progress runs from 0 to 1 over the fade: 0.15 s after the start it is 0.5, and so is the volume.
// At 1 the old clip stops and the noted one starts.
void AudioManager::AdvanceFade() {
  const float progress = Clamp01((Time::Now() - startTime_) / fadeTimeInSeconds_);
  musicSource_->volume = Audible(1 - progress);
  if (progress < 1) {
    // Nothing on the screen may move while the music fades, but the fade must not go by steps.
    Engine::Current().DueIn(0);
    return;
  }
  // Has to come before StartMusic, since both use the same source. An empty noted clip leaves
  // silence.
  StopMusic();
  if (!nextMusicClip_) return;
  // StartMusic notes the volume only while sound is on. Setting it here too covers a switch-off
  // during the fade, so SetVolume(true) later brings the new music back at its own volume.
  currentMusicVolume_ = nextMusicVolume_;
  StartMusic(nextMusicClip_, nextMusicVolume_);
}

void AudioManager::StopMusic(bool /*withFade*/) {
  musicSource_->Stop();
  // Also drops a change under way, as Update then no longer advances the fade.
  changingMusic_ = false;
}

bool AudioManager::IsMusicPlaying() const { return musicSource_->IsPlaying(); }

void AudioManager::SetMusicVolume(float newVolume) {
  if (volume_) musicSource_->volume = Clamp01(newVolume);
}

Ref<AudioSource> AudioManager::PlayManualSound(Clip clip, const Ref<AudioSource>& source,
                                               float playVolume) {
  // An expired reference must be told from an empty one: the empty one asks for a new source, the
  // expired one gets nothing.
  if (!volume_ || source.Expired()) return {};
  if (!source) return fxSourcesManual_.emplace_back(&StartSource(clip, playVolume));
  if (!Holds(fxSourcesManual_, source)) return {};
  Play(*source, std::move(clip), playVolume);
  return source;
}

bool AudioManager::IsManualSoundPlaying(const Ref<AudioSource>& source) const {
  return Holds(fxSourcesManual_, source) && source->IsPlaying();
}

bool AudioManager::DeleteManualAudioSource(const Ref<AudioSource>& source) {
  if (std::erase(fxSourcesManual_, source.Get()) == 0) return false;
  source->Stop();
  source->DestroyComponent();
  return true;
}

void AudioManager::SetVolume(bool opt) {
  Log("SetVolume");
  // Comes first, because Audible in the next two lines reads the switch that it sets.
  Switch(opt, currentMusicVolume_);
  SetVolumes(fxSourcesManual_, Audible(1));
  SetVolumes(unkept_, Audible(1));
}

void AudioManager::ToggleVolume() { Switch(!volume_, 1); }

// volume_ is set before anything else, as Audible depends on it. Switching off only mutes: the
// sources play on at 0.
void AudioManager::Switch(bool on, float music_volume) {
  volume_ = on;
  SetVolumes(fxSources_, Audible(1));
  musicSource_->volume = Audible(music_volume);
  Prefs().SaveInt(GameManager::PP_audioOnOff, on ? 1 : 0);
}

void PlaySound(Clip clip, float volume) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(std::move(clip), volume);
}

void PlayClick() {
  if (GameManager::Instance) GameManager::Instance->PlayClick();
}

}  // namespace merivalo
