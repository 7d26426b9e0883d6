#include "soundgen/ogg.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/sound_file.h"
#include "engine/resources/resources.h"
#include "soundgen/render.h"

namespace merivalo::soundgen {
namespace {

// Both sides, from -1 to 1.
using Interleaved = std::vector<float>;

struct Measure {
  double rms = 0;
  double peak = 0;
};

Measure Of(const Interleaved& samples) {
  Measure measure;
  for (const float sample : samples) {
    measure.rms += static_cast<double>(sample) * sample;
    measure.peak = std::max<double>(measure.peak, std::abs(sample));
  }
  measure.rms = std::sqrt(measure.rms / static_cast<double>(samples.size()));
  return measure;
}

double Decibels(double ratio) { return 20 * std::log10(ratio); }

Interleaved Rendered(const std::string& area, const std::string& name) {
  for (const Recipe& recipe :
       ParseRecipes(Resources::Read(fmt::format("sounds/{}.sounds", area)).value())) {
    if (recipe.name != name) continue;
    Interleaved samples;
    for (const PcmFrame frame : Render(recipe)) {
      samples.push_back(frame.left / 32768.f);
      samples.push_back(frame.right / 32768.f);
    }
    return samples;
  }
  ADD_FAILURE() << "no recipe " << name;
  return {};
}

// As the app hears it, in both sides.
Interleaved Decoded(const std::string& path, int* rate = nullptr) {
  SoundFile file(path);
  const auto samples = file.Decoded();
  if (!samples) return {};
  for (int tries = 0; tries < 500 && samples->ready < samples->frames; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(samples->ready, samples->frames);
  if (rate) *rate = samples->rate;
  Interleaved both;
  for (size_t i = 0; i < samples->frames; ++i) {
    for (const int side : {0, 1}) both.push_back(samples->At(i, side) / 32768.f);
  }
  return both;
}

// The clips in the build, decoded, against what their recipes render: a click, a jingle with a
// long ring, and a loop of music.
TEST(OggTest, ShippedClipsSoundAsTheirRecipesDo) {
  for (const auto& [area, name] : {std::pair("shell", "click"), std::pair("shell", "win"),
                                   std::pair("shell", "menu_music"), std::pair("bingo", "ball")}) {
    SCOPED_TRACE(fmt::format("{}/{}", area, name));
    const Interleaved source = Rendered(area, name);
    const Interleaved heard =
        Decoded(Resources::Locate(fmt::format("sounds/{}/{}.ogg", area, name)).value());
    ASSERT_EQ(heard.size(), source.size()) << "not of the same length";

    const Measure was = Of(source);
    const Measure is = Of(heard);
    EXPECT_NEAR(Decibels(is.rms / was.rms), 0, 0.25);
    EXPECT_NEAR(Decibels(is.peak / was.peak), 0, 1);
    EXPECT_LT(is.peak, 0.9) << "too close to clipping";

    // The coding keeps what is heard, not every wave of a noise, so this only tells that the clip
    // lines up with its source, sample for sample and side for side.
    Interleaved error(source.size());
    for (size_t i = 0; i < source.size(); ++i) error[i] = heard[i] - source[i];
    EXPECT_GT(Decibels(was.rms / Of(error).rms), 12) << "it is not the same sound";
  }
}

// The caller's numbers have no recipe: they are brought to one peak by the renderer of voices.
TEST(OggTest, SpokenNumbersAreOneChannelOfSpeechAtTheirLevel) {
  for (const char* voice : {"en", "es"}) {
    int rate = 0;
    const Interleaved heard = Decoded(
        Resources::Locate(fmt::format("sounds/bingo_voice_{}/47.ogg", voice)).value(), &rate);
    EXPECT_LE(rate, 24000) << voice;
    EXPECT_GT(heard.size() / 2, size_t(0.3 * rate)) << voice;
    EXPECT_NEAR(Decibels(Of(heard).peak / 0.7), 0, 1.5) << voice;
  }
}

TEST(OggTest, ASingleChannelAtItsOwnRateKeepsItsEveryFrame) {
  Interleaved tone;
  for (int i = 0; i < 7919; ++i) tone.push_back(0.5f * std::sin(i * 0.05f));
  const std::string path = ::testing::TempDir() + "/tone.ogg";
  WriteOgg(path, 1, 16000, tone);
  int rate = 0;
  const Interleaved heard = Decoded(path, &rate);
  EXPECT_EQ(rate, 16000);
  ASSERT_EQ(heard.size(), 2 * tone.size());
  for (size_t i = 0; i < tone.size(); i += 500) {
    EXPECT_NEAR(heard[2 * i], tone[i], 0.02) << i;
    EXPECT_EQ(heard[2 * i], heard[2 * i + 1]);
  }
}

}  // namespace
}  // namespace merivalo::soundgen
