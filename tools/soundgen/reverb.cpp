#include "soundgen/reverb.h"

namespace merivalo::soundgen {
namespace {

// Parallel echoes into serial all-pass filters. The delays, in samples, are primes, so that the
// echoes never line up and ring.
constexpr size_t kEchoDelays[2][8] = {{1087, 1181, 1289, 1381, 1471, 1571, 1667, 1777},
                                      {1123, 1217, 1307, 1409, 1499, 1601, 1709, 1801}};
constexpr size_t kDiffusionDelays[2][3] = {{547, 331, 199}, {571, 313, 223}};
constexpr float kDiffusion = 0.55f;
// The share of the treble that each echo loses.
constexpr float kDamping = 0.35f;
constexpr float kEchoLevel = 0.2f;

void AddEchoes(Signal& wet, const Signal& dry, size_t delay) {
  // 60 dB down at the end of the reverb time.
  const auto feedback =
      static_cast<float>(std::pow(0.001, static_cast<double>(delay) / SampleCount(kReverbSeconds)));
  Signal line(delay);
  float damped = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % delay];
    damped = std::lerp(slot, damped, kDamping);
    wet[i] += damped * kEchoLevel;
    slot = dry[i] + damped * feedback;
  }
}

void Diffuse(Signal& signal, size_t delay) {
  Signal line(delay);
  for (size_t i = 0; i < signal.size(); ++i) {
    float& slot = line[i % delay];
    const float entering = signal[i] + kDiffusion * slot;
    signal[i] = slot - kDiffusion * entering;
    slot = entering;
  }
}

}  // namespace

void AddReverb(Signal& signal, double amount, int side) {
  if (amount == 0) return;
  Signal wet(signal.size());
  for (const size_t delay : kEchoDelays[side]) AddEchoes(wet, signal, delay);
  for (const size_t delay : kDiffusionDelays[side]) Diffuse(wet, delay);
  for (size_t i = 0; i < signal.size(); ++i) signal[i] += static_cast<float>(amount) * wet[i];
}

}  // namespace merivalo::soundgen
