/*
 * Turns a recipe into 16-bit stereo frames. Notes are summed into two float channels, which then
 * lose their rumble, gain reverb, and are either folded into a loop or trimmed. The gain is worked
 * out last, so it accounts for all of that. Both channels must keep the same length throughout,
 * since the steps that read them together go by the size of the first.
 */
#include "soundgen/render.h"

#include <array>

#include "soundgen/reverb.h"
#include "soundgen/synth.h"

namespace merivalo::soundgen {
namespace {

using Stereo = std::array<Signal, 2>;

// At level 1 the loudest stretch of a sound has this root mean square, unless that would take its
// peak too high. Both leave room for other sounds on top.
constexpr double kLoudness = 0.14;
constexpr double kLoudnessSeconds = 0.1;
constexpr double kHighestPeak = 0.55;

// A sound ends once it stays below this share of its peak, 50 dB down.
constexpr float kInaudible = 0.003f;
constexpr double kFadeOutSeconds = 0.02;
constexpr double kRumbleHertz = 25;

Stereo MixNotes(const Recipe& recipe) {
  Stereo mix;
  unsigned seed = 0;
  for (const Note& note : recipe.notes) {
    // Seeded by the note's place in the recipe: equal notes get different noise, yet each run
    // repeats it.
    const Signal signal = Synthesise(note, ++seed);
    const size_t start = SampleCount(note.start);
    // Pan -1, 0 and 1 give angles of 0, 45 and 90 degrees. The squares of cosine and sine add up
    // to 1, so a note keeps its power wherever it is placed; in the centre each side gets 0.71.
    const double angle = (note.pan + 1) * kTurn / 8;
    for (const int side : {0, 1}) {
      const auto gain = static_cast<float>(note.gain * (side ? std::sin(angle) : std::cos(angle)));
      mix[side].resize(std::max(mix[side].size(), start + signal.size()));
      for (size_t i = 0; i < signal.size(); ++i) mix[side][start + i] += gain * signal[i];
    }
  }
  return mix;
}

// A short, fast-decaying note is lopsided, and its offset would thump.
void RemoveRumble(Signal& signal) {
  double rumble = 0;
  for (float& sample : signal) {
    // A one-pole low-pass follows the slow drift, and subtracting it leaves the rest.
    rumble += (sample - rumble) * kTurn * kRumbleHertz / kSampleRate;
    sample -= static_cast<float>(rumble);
  }
}

void WrapAround(Stereo& mix, size_t length) {
  for (Signal& signal : mix) {
    // The remainder lets a tail longer than the loop go round several times.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
  }
}

float Peak(const Stereo& mix) { return std::max(soundgen::Peak(mix[0]), soundgen::Peak(mix[1])); }

void TrimTail(Stereo& mix) {
  const float floor = Peak(mix) * kInaudible;
  size_t end = mix[0].size();
  while (end > 0 && std::max(std::abs(mix[0][end - 1]), std::abs(mix[1][end - 1])) <= floor) --end;
  const size_t fade = SampleCount(kFadeOutSeconds);
  for (Signal& signal : mix) {
    signal.resize(end + fade);
    for (size_t i = 0; i < fade; ++i) {
      // The quiet samples past the end fade to exactly 0 at the last one.
      signal[end + i] *= static_cast<float>(Smooth(1 - (i + 1.0) / static_cast<double>(fade)));
    }
  }
}

double Loudness(const Stereo& mix) {
  const auto power = [&mix](size_t i) { return mix[0][i] * mix[0][i] + mix[1][i] * mix[1][i]; };
  const size_t window = SampleCount(kLoudnessSeconds);
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < mix[0].size(); ++i) {
    // A running sum over the last 0.1 s: each step adds one sample's power and drops the one that
    // leaves the window. A shorter sound counts as if silence filled the rest.
    sum += power(i) - (i >= window ? power(i - window) : 0);
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / static_cast<double>(2 * window));
}

}  // namespace

std::vector<PcmFrame> Render(const Recipe& recipe) {
  Stereo mix = MixNotes(recipe);
  for (const int side : {0, 1}) {
    mix[side].resize(mix[side].size() + SampleCount(kReverbSeconds));
    RemoveRumble(mix[side]);
    AddReverb(mix[side], recipe.reverb, side);
  }
  if (recipe.loop) {
    WrapAround(mix, SampleCount(*recipe.loop));
  } else {
    TrimTail(mix);
  }

  const double peak = Peak(mix);
  // The stricter limit wins, and silence avoids a division by zero. The highest level a recipe may
  // ask for, 1.5, puts the peak at 0.825 at most, which still fits 16 bits.
  const double gain =
      peak > 0 ? recipe.level * std::min(kLoudness / Loudness(mix), kHighestPeak / peak) : 0;
  const auto quantise = [gain](float sample) {
    return static_cast<std::int16_t>(std::lround(sample * gain * INT16_MAX));
  };
  std::vector<PcmFrame> frames(mix[0].size());
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = {quantise(mix[0][i]), quantise(mix[1][i])};
  return frames;
}

}  // namespace merivalo::soundgen
