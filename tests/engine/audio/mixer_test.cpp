/*
 * Feeds small hand-made sounds to a mixer and compares the mixed samples with worked values. The
 * tests keep weak pointers or use counts to see when the mixer lets go of a channel, which happens
 * during a later call of Mix. Frames hold 16-bit values, so 16384 is heard as 0.5.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>

namespace merivalo {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

class MixerTest : public ::testing::Test {
 protected:
  // Stereo at the mixer's rate, or a single channel at half of it, of the left side.
  std::shared_ptr<Channel> Add(std::span<const PcmFrame> frames, bool loop, float pitch = 1,
                               bool mono_at_half_rate = false) {
    const int channels = mono_at_half_rate ? 1 : 2;
    // The divisor is 1 for stereo and 2 for a single channel, which gives the full rate or half of
    // it.
    auto sound = std::make_shared<Samples>(channels, kSampleRate / (3 - channels), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      sound->data[i * channels] = frames[i].left;
      if (channels == 2) sound->data[i * 2 + 1] = frames[i].right;
    }
    // Marks all frames as decoded; the mixer plays none beyond this count.
    sound->ready = frames.size();
    auto channel = std::make_shared<Channel>(std::move(sound));
    channel->loop = loop;
    channel->pitch = pitch;
    mixer.Add(channel);
    return channel;
  }

  // The next samples of the left side.
  std::vector<float> Listen(size_t count) {
    // The buffer starts at 9, beyond full scale, so a mixer that added to it or left a gap would
    // be noticed.
    std::vector<float> both(2 * count, 9), left;
    mixer.Mix(both);
    for (size_t i = 0; i < count; ++i) left.push_back(both[2 * i]);
    return left;
  }

  static constexpr PcmFrame kSteps[] = {{0, 1}, {4096, 1}, {8192, 1}, {16384, 1}};
  static constexpr PcmFrame kSteady[] = {{16384, 1}};
  Mixer mixer;
};

TEST_F(MixerTest, ChannelsAddUpAtTheirPitchAndAreReleasedAtTheEnd) {
  const std::weak_ptr<Channel> once = Add(kSteps, false, 2);
  Add(kSteps, true, 0.5f);
  // At pitch 2 the first channel gives 0 and 0.25 and ends. The loop at pitch 0.5 gives 0, 0.0625,
  // 0.125 and so on, halfway values included, so the second sample is 0.0625 + 0.25 = 0.3125. The
  // 0.25 after 0.5 lies between the last frame and the first of the next round.
  EXPECT_THAT(Listen(10), ElementsAre(0, 0.3125, 0.125, 0.1875, 0.25, 0.375, 0.5, 0.25, 0, 0.0625));
  EXPECT_TRUE(once.expired());
}

TEST_F(MixerTest, ASingleChannelAtALowerRateIsHeardOnBothSidesAtItsPace) {
  const std::weak_ptr<Channel> speech = Add(kSteps, false, 1, true);
  std::vector<float> both(16);
  mixer.Mix(both);
  // Four frames at half the rate fill eight, each sample twice for left and right. The last frame
  // has no successor to blend with and is held at 0.5.
  EXPECT_THAT(both, ElementsAre(0, 0, 0.0625, 0.0625, 0.125, 0.125, 0.1875, 0.1875, 0.25, 0.25,
                                0.375, 0.375, 0.5, 0.5, 0.5, 0.5));
  // The sound has just been used up, but the channel is released only when the next call finds
  // nothing left in it.
  EXPECT_FALSE(speech.expired());
  Listen(1);
  EXPECT_TRUE(speech.expired());
}

TEST_F(MixerTest, ASoundWaitsWhereItsDecodingHasNotArrivedYet) {
  auto sound = std::make_shared<Samples>(2, kSampleRate, 4);
  for (size_t i = 0; i < 8; ++i) sound->data[i] = 16384;
  sound->ready = 2;
  auto channel = std::make_shared<Channel>(sound);
  mixer.Add(channel);
  // The first frame, and then nothing until the second's neighbour is decoded.
  EXPECT_THAT(Listen(3), ElementsAre(::testing::Gt(0), 0, 0));
  sound->ready = 4;
  // Waiting used up no frames: one was played before, so three are still there to be heard.
  EXPECT_THAT(Listen(3), Each(::testing::Gt(0)));
}

TEST_F(MixerTest, PausingResumingAndStoppingNeverJump) {
  const auto channel = Add(kSteady, true);
  float last = Listen(1)[0];
  const auto expect_glide_to = [&](float level) {
    for (const float sample : Listen(1000)) {
      // A step of at most 0.002 means that a fall from 0.5 takes at least 250 samples, well within
      // the 1000. Since last is kept between the calls, the first sample after each change is
      // checked as well.
      ASSERT_NEAR(sample, last, 0.002);
      last = sample;
    }
    EXPECT_EQ(last, level);
  };
  channel->paused = true;
  expect_glide_to(0);
  channel->paused = false;
  expect_glide_to(0.5);
  channel->volume = 0.5;
  expect_glide_to(0.25);
  channel->stopped = true;
  expect_glide_to(0);
  // A stopped channel is let go once it has faded out, which leaves the test as its only owner.
  EXPECT_EQ(channel.use_count(), 1);
}

TEST_F(MixerTest, APileOfSoundsStaysWithinFullScale) {
  for (int i = 0; i < 50; ++i) Add(kSteady, true);
  // Fifty sounds at 0.5 add up to 25, which has to be brought down to at most 1 while staying
  // loud.
  EXPECT_THAT(Listen(10), Each(::testing::AllOf(::testing::Gt(0.9), ::testing::Le(1))));
}

}  // namespace
}  // namespace merivalo
