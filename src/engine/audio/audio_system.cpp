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

// Decoded clips that nothing plays are kept up to this size, so that a game's sounds are decoded
// once and yet a tour of all of them does not pile up: a minute of stereo music takes 10 MB.
constexpr size_t kKeptDecodedBytes = 16 << 20;

}  // namespace

AudioSystem::AudioSystem() {
  if (!Engine::Current().Options().headless) speaker_ = Speaker::Open();
}

float AudioSystem::Length(const Clip& clip) {
  const SoundFile* file = Load(clip);
  return file ? static_cast<float>(file->Seconds()) : 0;
}

void AudioSystem::Start(const AudioSource& source, const Clip& clip, bool one_shot, float gain) {
  if (!clip || !source.Running()) return;
  if (SoundFile* file = Load(clip)) {
    auto channel = std::make_shared<Channel>(speaker_ ? Decoded(clip, *file) : nullptr);
    voices_.push_back({source, clip, one_shot, gain, file->Seconds(), std::move(channel)});
  } else if (reported_missing_.insert(clip.Name()).second) {
    LogError("Missing sound {}", clip.Name());
  }
}

std::shared_ptr<const Samples> AudioSystem::Decoded(const Clip& clip, SoundFile& file) {
  std::erase(heard_, clip.Name());
  heard_.push_back(clip.Name());
  auto samples = file.Decoded();
  size_t kept = 0;
  for (const auto& [name, other] : files_) kept += other.Bytes();
  for (auto stale = heard_.begin(); kept > kKeptDecodedBytes && stale + 1 < heard_.end();) {
    SoundFile& other = files_.at(*stale);
    const size_t bytes = other.Bytes();
    if (other.Forget()) {
      kept -= bytes;
      stale = heard_.erase(stale);
    } else {
      ++stale;
    }
  }
  return samples;
}

// A voice that has run its time is forgotten but not stopped: the speaker, which lags a little,
// plays it to its end.
void AudioSystem::BeginFrame() {
  if (app_paused_) return;
  for (Voice& voice : voices_) {
    if (voice.paused) continue;
    voice.seconds_played += Time::RealDelta() * Pitch(voice);
    if (Loops(voice)) {
      voice.seconds_played = std::fmod(voice.seconds_played, voice.seconds);
    }
    voice.channel->loop = Loops(voice);
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.seconds_played >= voice.seconds; });
}

void AudioSystem::OnAppPause(bool paused) {
  app_paused_ = paused;
  UpdateChannels();
}

SoundFile* AudioSystem::Load(const Clip& clip) {
  auto file = files_.find(clip.Name());
  if (file == files_.end()) {
    const auto path = Resources::Locate(fmt::format("sounds/{}.ogg", clip.Name()));
    file = files_.try_emplace(clip.Name(), path.value_or("")).first;
  }
  return file->second.Seconds() > 0 ? &file->second : nullptr;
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
