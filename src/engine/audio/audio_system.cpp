#include "engine/audio/audio_system.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"

namespace merivalo {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 8;

// Unlike std::clamp it also tames a value that is not a number.
float Within(float value, float low, float high) { return std::fmin(std::fmax(value, low), high); }

float Pitch(const AudioSystem::Voice& voice) {
  return Within(voice.source->pitch, kLowestPitch, kHighestPitch);
}

bool Loops(const AudioSystem::Voice& voice) { return !voice.one_shot && voice.source->loop; }

float Duration(std::span<const PcmFrame> frames) {
  return static_cast<float>(frames.size()) / kSampleRate;
}

}  // namespace

AudioSystem::AudioSystem() {
  if (!Engine::Current().Options().headless) speaker_ = Speaker::Open();
}

float AudioSystem::Length(const Clip& clip) { return Duration(Load(clip)); }

void AudioSystem::Start(const AudioSource& source, const Clip& clip, bool one_shot, float gain) {
  if (!clip || !source.Running()) return;
  const auto frames = Load(clip);
  if (!frames.empty()) {
    voices_.push_back({source, clip, one_shot, gain, std::make_shared<Channel>(frames)});
  } else if (reported_missing_.insert(clip.Name()).second) {
    LogError("Missing sound {}", clip.Name());
  }
}

// A voice that has run its time is forgotten but not stopped: the speaker, which lags a little,
// plays it to its end.
void AudioSystem::BeginFrame() {
  if (app_paused_) return;
  for (Voice& voice : voices_) {
    if (voice.paused) continue;
    voice.seconds_played += Time::RealDelta() * Pitch(voice);
    if (Loops(voice)) {
      voice.seconds_played = std::fmod(voice.seconds_played, Duration(voice.channel->frames));
    }
    voice.channel->loop = Loops(voice);
  }
  std::erase_if(voices_, [](const Voice& voice) {
    return voice.seconds_played >= Duration(voice.channel->frames);
  });
}

void AudioSystem::OnAppPause(bool paused) {
  app_paused_ = paused;
  UpdateChannels();
}

std::span<const PcmFrame> AudioSystem::Load(const Clip& clip) {
  auto file = files_.find(clip.Name());
  if (file == files_.end()) {
    const auto path = Resources::Locate(fmt::format("sounds/{}.wav", clip.Name()));
    file = files_.try_emplace(clip.Name(), path.value_or("")).first;
  }
  return file->second.Frames();
}

// New voices reach the speaker only here, so a volume set just after Play holds from the start.
void AudioSystem::UpdateChannels() {
  if (!speaker_) return;
  for (Voice& voice : voices_) {
    Channel& channel = *voice.channel;
    channel.volume = Within(voice.source->volume * voice.gain, 0, 1);
    channel.pitch = Pitch(voice);
    channel.loop = Loops(voice);
    channel.paused = voice.paused || app_paused_;
    if (!std::exchange(voice.on_speaker, true)) speaker_->Play(voice.channel);
  }
}

}  // namespace merivalo
