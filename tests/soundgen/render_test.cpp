/*
 * Renders short recipes and measures the samples, so the checks hold for whatever way an
 * instrument makes its sound. LeftOf turns recipe text into one channel between -1 and 1, and the
 * tests compare its peaks, its pitch and its ends.
 */
#include "soundgen/render.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <complex>

#include "soundgen/samples.h"

namespace merivalo::soundgen {
namespace {

Signal LeftOf(const std::string& recipe) {
  Signal left;
  for (const PcmFrame frame : Render(ParseRecipes(recipe).at(0))) {
    left.push_back(frame.left / 32768.f);
  }
  return left;
}

// Correlates the signal with a single frequency, like one bin of a Fourier transform. The sum is
// not divided by the length, so compare only results from the same signal.
double StrengthAt(const Signal& signal, double hertz) {
  std::complex<double> sum;
  for (size_t i = 0; i < signal.size(); ++i) {
    sum += static_cast<double>(signal[i]) * std::polar(1.0, kTurn * hertz * i / kSampleRate);
  }
  return std::abs(sum);
}

TEST(RenderTest, EveryInstrumentRisesFromSilenceToAModerateLevelAndReturns) {
  for (const Instrument& instrument : Instruments()) {
    for (const char* phrase : {"x", "C2 length=0.05", "C7 to=B8 length=0.05"}) {
      SCOPED_TRACE(fmt::format("{} {}", instrument.name, phrase));
      const Signal sound = LeftOf(fmt::format("sound a\n0 {} {}", instrument.name, phrase));
      EXPECT_GT(Peak(sound), 0.15);
      EXPECT_LT(Peak(sound), 0.56);
      // A sound that began or ended away from zero would click.
      EXPECT_LT(Peak({sound.begin(), sound.begin() + 3}), 0.01);
      EXPECT_LT(Peak({sound.end() - 50, sound.end()}), 0.001);
    }
  }
}

TEST(RenderTest, TunedInstrumentsAreWithinTenCentsOfTheirNote) {
  for (const char* name :
       {"marimba", "bell", "chime", "pluck", "keys", "pad", "bass", "flute", "brass"}) {
    const Signal sound = LeftOf(fmt::format("sound a reverb=0\n0 {} A4", name));
    const double in_tune = StrengthAt(sound, 440);
    for (const double cents : {-1200, -100, -20, 20, 100, 1200}) {
      // Beating both neighbours 20 cents away, about 435 and 445 Hz, puts the peak nearer to 440
      // than to either.
      EXPECT_GT(in_tune, StrengthAt(sound, 440 * std::exp2(cents / 1200))) << name << cents;
    }
  }
}

TEST(RenderTest, ALoopHasItsExactLengthAndNoSeam) {
  // Two beats make one second. The note starts at 0.75 s and lasts 1.5 s, so its tail must wrap
  // round to the beginning.
  const Signal loop = LeftOf("sound a tempo=120 loop=2 reverb=0.4\n1.5 pad C3 length=3");
  ASSERT_EQ(loop.size(), size_t{kSampleRate});
  float steepest = 0;
  for (size_t i = 1; i < loop.size(); ++i) {
    steepest = std::max(steepest, std::abs(loop[i] - loop[i - 1]));
  }
  EXPECT_LE(std::abs(loop.front() - loop.back()), steepest);
  EXPECT_GT(Peak({loop.begin(), loop.begin() + 1000}), 0.02) << "the tail is missing";
}

TEST(RenderTest, OnlyTheLevelSetsTheLoudness) {
  const float usual = Peak(LeftOf("sound a\n0 marimba"));
  // Three stacked notes at four times the gain still come out at the usual peak.
  EXPECT_NEAR(Peak(LeftOf("sound a\n0,0,0 marimba gain=4")), usual, 0.01);
  EXPECT_NEAR(Peak(LeftOf("sound a level=0.5\n0 marimba")), usual / 2, 0.001);
}

}  // namespace
}  // namespace merivalo::soundgen
