/*
 * Turns a source's calls into changes to the voices that the audio system holds. The source keeps
 * no playing state: its voices are found by comparing their source with `this`. Pausing only sets
 * flags, which the system passes to the channels at the end of the frame.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace merivalo {
namespace {

using Voice = AudioSystem::Voice;

AudioSystem& Audio() { return Engine::Get<AudioSystem>(); }

}  // namespace

// Opens the sound device while the first scene loads, rather than in the frame of the first sound.
void AudioSource::OnCreate() { Audio(); }

void AudioSource::Play() {
  // Only a paused voice of the same clip is spared, to be resumed below; anything else of its own
  // restarts.
  Audio().StopIf([this](const Voice& voice) {
    return voice.source == this && !voice.one_shot && !(voice.paused && voice.clip == clip);
  });
  bool resumed = false;
  for (Voice& voice : Audio().Voices()) {
    if (voice.source != this) continue;
    voice.paused = false;
    // Paused one-shots go on too, but do not count as the clip resuming.
    resumed |= !voice.one_shot;
  }
  if (!resumed) Audio().Start(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(const Clip& sound, float gain) {
  Audio().Start(*this, sound, true, gain);
}

void AudioSource::Pause() {
  for (Voice& voice : Audio().Voices()) {
    if (voice.source == this) voice.paused = true;
  }
}

void AudioSource::Stop() {
  Audio().StopIf([this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Audio().Voices(), [this](const Voice& voice) {
    return voice.source == this && !voice.paused;
  });
}

}  // namespace merivalo
