/*
 * Measures how long sources play, in frames of the engine's clock, and counts the voices they
 * leave in the audio system. Most tests run without a sound device, which makes their timing
 * repeatable; two restart the engine with a named SDL driver to cover a device that can't be
 * opened and one that writes to a file. The lengths come from the clips themselves, so the sounds
 * may be changed as long as the jingle stays longer than a second.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/resources/data_folder.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

const Clip kJingle = "shell/win";
const Clip kShort = "shell/click";

class AudioSourceTest : public EngineTest {
 protected:
  static AudioSource& Playing(const Clip& clip) {
    auto& source = Root().Child("Sound").Add<AudioSource>(clip);
    source.Play();
    return source;
  }

  // Runs until `source` is silent and expects that to take `seconds`.
  void ExpectEndAfter(const AudioSource& source, float seconds) {
    // The engine steps 60 times a second. The limit of 1000 frames makes a sound that never ends
    // fail instead of hanging the test, and it bounds the length that can be measured to under 17
    // seconds.
    int frames = 0;
    for (; source.IsPlaying() && frames < 1000; ++frames) Step();
    EXPECT_NEAR(frames, seconds * 60, 2);
  }

  // Restarts with a sound device, of the SDL driver of that name.
  void RestartWithDriver(const char* driver) {
    // SDL reads these variables when it opens its audio, so they must be set before the restart.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", (data.Path() + "/heard.raw").c_str(), 1);
    Restart({.headless = false});
  }

  // The environment belongs to the whole process, so the variables would otherwise reach the tests
  // that run afterwards.
  ~AudioSourceTest() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  static size_t VoiceCount() { return Engine::Get<AudioSystem>().Voices().size(); }
};

TEST_F(AudioSourceTest, AClipLastsItsLengthOverItsPitchAtAnyTimeScale) {
  ASSERT_GT(kJingle.Length(), 1);
  Time::SetScale(0);
  AudioSource& source = Playing(kJingle);
  Run(0.5f);
  // Play on a source that is already playing starts it over: the full length follows, not the
  // length less half a second.
  source.Play();
  ExpectEndAfter(source, kJingle.Length());

  source.Play();
  source.pitch = 2;
  ExpectEndAfter(source, kJingle.Length() / 2);
}

TEST_F(AudioSourceTest, ALoopEndsItsRoundOnceLoopingIsSwitchedOff) {
  AudioSource& source = Playing(kJingle);
  source.loop = true;
  // This stops in the middle of the fourth round, so half a length is left once looping is off.
  Run(kJingle.Length() * 3.5f);
  source.loop = false;
  ExpectEndAfter(source, kJingle.Length() / 2);
}

TEST_F(AudioSourceTest, PausesOfTheSourceAndOfTheAppHoldThePosition) {
  AudioSource& source = Playing(kJingle);
  Run(0.5f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Run(10);
  source.Play();
  engine->SetAppPaused(true);
  Run(10);
  engine->SetAppPaused(false);
  // Only the first half second counts; neither pause of ten seconds moves the position.
  ExpectEndAfter(source, kJingle.Length() - 0.5f);

  source.Play();
  source.Pause();
  // The paused position belongs to the old clip: with a new one, Play starts from the beginning.
  source.clip = kShort;
  source.Play();
  ExpectEndAfter(source, kShort.Length());
}

TEST_F(AudioSourceTest, VoicesOverlapFreelyAndGoWithTheirEndOrTheirSource) {
  AudioSource& source = Playing(kJingle);
  source.loop = true;
  for (int i = 0; i < 200; ++i) source.PlayOneShot(kShort);
  AudioSource& hidden = Playing(kJingle);
  AudioSource& doomed = Playing(kJingle);
  // One loop, 200 overlapping shots and the two other sources make 203.
  EXPECT_EQ(VoiceCount(), 203u);

  hidden.object().SetActive(false);
  // Play on an inactive object starts no voice.
  hidden.Play();
  doomed.DestroyComponent();
  Run(kShort.Length() + 0.1f);
  EXPECT_EQ(VoiceCount(), 1u);
  source.Stop();
  EXPECT_EQ(VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, AMissingClipIsLoggedOnceAndNoClipNotAtAll) {
  EXPECT_FALSE(Clip("shell/nothing").Exists());
  for (const Clip& clip : {Clip("shell/nothing"), Clip("shell/nothing"), Clip()}) {
    EXPECT_FALSE(Playing(clip).IsPlaying());
  }
  // Three sources stay silent, but the repeated name adds no second line and the empty clip adds
  // none at all.
  EXPECT_EQ(log.Count("Missing sound"), 1);
}

TEST_F(AudioSourceTest, AFileThatIsCutShortOrForeignHasNoLength) {
  const std::string whole = Resources::Read("sounds/shell/click.ogg").value();
  // The whole file is readable, so the zero lengths below come from the damage. The cuts range
  // from nothing at all, through 20 bytes, less than an Ogg page header, to half the file.
  ASSERT_GT(SoundFile(*Resources::Locate("sounds/shell/click.ogg")).Seconds(), 0.05);
  for (const std::string& bytes : {std::string(), whole.substr(0, 20), whole.substr(0, 400),
                                   whole.substr(0, whole.size() / 2), std::string(400, 'x')}) {
    data.Write("bad.ogg", bytes);
    SoundFile file(data.Path() + "/bad.ogg");
    EXPECT_EQ(file.Seconds(), 0) << bytes.size();
    EXPECT_EQ(file.Decoded(), nullptr);
  }
}

TEST_F(AudioSourceTest, WithoutADeviceSourcesBehaveTheSame) {
  RestartWithDriver("none such");
  ExpectEndAfter(Playing(kJingle), kJingle.Length());
  EXPECT_EQ(log.Count("Playing without sound"), 1);
}

TEST_F(AudioSourceTest, SoundReachesTheDevice) {
  RestartWithDriver("disk");
  Playing(kJingle);
  Step();
  const auto heard = [this] {
    const std::string samples = DataFolder(data.Path()).Read("heard.raw").value_or("");
    // Silence is written as zero bytes, so a single other byte shows that the jingle got through.
    return samples.find_first_not_of('\0') != samples.npos;
  };
  // The device runs on a thread of its own in real time, so engine steps can't hurry it; the wait
  // is up to 10 seconds.
  for (int tries = 0; tries < 1000 && !heard(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(heard());
}

}  // namespace
}  // namespace merivalo
