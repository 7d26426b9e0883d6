#include "soundgen/synth.h"

#include <random>

namespace merivalo::soundgen {
namespace {

// After this many decays a struck note is 48 dB down, and its release takes the rest.
constexpr double kDecaysHeard = 5.5;
// Higher partials are shrill, and not far from folding back as false notes.
constexpr double kHighestHertz = 12000;
constexpr double kVibratoHertz = 5.2;
constexpr double kVibratoOnset = 0.35;
// How far into its length a swell is loudest.
constexpr double kSwellCrest = 0.45;

// What a level with that decay is multiplied by from one sample to the next.
double DecayFactor(double decay) { return decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1; }

// A two-pole state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
 public:
  double Filter(double input, double hertz, double focus) {
    const double g = std::tan(kTurn / 2 * hertz / kSampleRate);
    const double band = (band_state_ + g * (input - low_state_)) / (1 + g * (g + 1 / focus));
    band_state_ = 2 * band - band_state_;
    low_state_ += 2 * g * band;
    return band / focus;
  }

 private:
  double band_state_ = 0;
  double low_state_ = 0;
};

// How long a note sounds before its release.
double SoundingTime(const Note& note) {
  const Instrument& instrument = *note.instrument;
  if (instrument.envelope != Envelope::Struck) return note.length.value_or(instrument.usual_length);
  double longest = instrument.noise.decay;
  for (const Partial& partial : instrument.partials) longest = std::max(longest, partial.decay);
  return note.length.value_or(longest * kDecaysHeard);
}

// The frequency at each of `count` samples.
Signal PitchCurve(const Note& note, size_t count) {
  const Instrument& instrument = *note.instrument;
  const double glide = note.glide_to_hertz ? *note.glide_to_hertz / note.hertz : instrument.glide;
  const size_t glide_samples = SampleCount(note.length.value_or(instrument.usual_length));
  const double glide_factor = std::pow(glide, 1.0 / static_cast<double>(glide_samples));
  const double bend_factor = DecayFactor(instrument.bend_decay);
  double hertz = note.hertz;
  double bend = instrument.bend - 1;
  Signal curve(count);
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double vibrato =
        instrument.vibrato * Smooth(time / kVibratoOnset) * std::sin(kTurn * kVibratoHertz * time);
    curve[i] = static_cast<float>(hertz * (1 + bend + vibrato));
    bend *= bend_factor;
    if (i < glide_samples) hertz *= glide_factor;
  }
  return curve;
}

void AddPartial(Signal& out, const Partial& partial, const Signal& pitch) {
  if (Peak(pitch) * partial.ratio > kHighestHertz) return;
  const double factor = DecayFactor(partial.decay);
  double level = partial.level;
  double phase = 0;
  for (size_t i = 0; i < out.size() && level > 1e-5; ++i, level *= factor) {
    out[i] += static_cast<float>(level) * std::sin(static_cast<float>(kTurn * phase));
    phase += pitch[i] * partial.ratio / kSampleRate;
    if (phase >= 1) phase -= 1;
  }
}

void AddNoise(Signal& out, const Noise& noise, const Signal& pitch, unsigned seed) {
  std::mt19937 random(seed);
  // Twice through the filter, or the hiss above the band would still be heard.
  BandPass first, second;
  const double factor = DecayFactor(noise.decay);
  double level = noise.level;
  for (size_t i = 0; i < out.size() && level > 1e-5; ++i, level *= factor) {
    const double white = 2.0 * static_cast<double>(random()) / random.max() - 1;
    const double hertz = std::min(pitch[i] * noise.ratio, kHighestHertz);
    const double band = second.Filter(first.Filter(white, hertz, noise.focus), hertz, noise.focus);
    // A narrow band holds little of the noise's power; make up for that.
    out[i] += static_cast<float>(level * band * std::sqrt(noise.focus * kSampleRate / hertz));
  }
}

double EnvelopeAt(const Instrument& instrument, double time, double sounding) {
  if (instrument.envelope == Envelope::Swell) {
    const double progress = time / sounding;
    return Smooth(progress / kSwellCrest) * Smooth((1 - progress) / (1 - kSwellCrest));
  }
  return Smooth(time / instrument.attack) * Smooth(1 - (time - sounding) / instrument.release);
}

}  // namespace

Signal Synthesise(const Note& note, unsigned seed) {
  const Instrument& instrument = *note.instrument;
  const double sounding = SoundingTime(note);
  Signal signal(SampleCount(sounding + instrument.release));
  const Signal pitch = PitchCurve(note, signal.size());
  for (const Partial& partial : instrument.partials) AddPartial(signal, partial, pitch);
  AddNoise(signal, instrument.noise, pitch, seed);

  for (size_t i = 0; i < signal.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    signal[i] *= static_cast<float>(EnvelopeAt(instrument, time, sounding));
  }
  if (const float peak = Peak(signal); peak > 0) {
    for (float& sample : signal) sample *= static_cast<float>(instrument.level / peak);
  }
  return signal;
}

}  // namespace merivalo::soundgen
