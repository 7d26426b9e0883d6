#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/speaker.h"
#include "engine/core/engine.h"

namespace merivalo {

// Loads the clips and keeps what every source is playing. It times each voice by the engine's
// clock; the speaker, where there is one, only follows. Only for a speaker are clips decoded, and
// of those that nothing plays it keeps only the latest few.
class AudioSystem : public Subsystem {
 public:
  // One playing of a clip.
  struct Voice {
    Ref<const AudioSource> source;
    Clip clip;
    bool one_shot;
    float gain;
    // The clip's length.
    double seconds;
    std::shared_ptr<Channel> channel;
    double seconds_played = 0;
    bool paused = false;
    bool on_speaker = false;
  };

  AudioSystem();

  // 0 when there is no such clip.
  float Length(const Clip& clip);

  void Start(const AudioSource& source, const Clip& clip, bool one_shot, float gain);
  // Fades out and forgets the voices for which `matches` holds.
  template <class Predicate>
  void StopIf(Predicate matches) {
    for (Voice& voice : voices_) {
      if (matches(voice)) voice.channel->stopped = true;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.channel->stopped.load(); });
  }
  std::span<Voice> Voices() { return voices_; }

 private:
  void BeginFrame() override;
  void EndFrame() override { UpdateChannels(); }
  void OnAppPause(bool paused) override;

  // Null when there is no such clip.
  SoundFile* Load(const Clip& clip);
  std::shared_ptr<const Samples> Decoded(const Clip& clip, SoundFile& file);
  void UpdateChannels();

  std::map<std::string, SoundFile> files_;
  // The clips heard, the latest last: those unheard the longest are the first to be let go.
  std::vector<std::string> heard_;
  std::set<std::string> reported_missing_;
  std::vector<Voice> voices_;
  bool app_paused_ = false;
  // Last, so that it falls silent before the files go.
  std::unique_ptr<Speaker> speaker_;
};

}  // namespace merivalo
