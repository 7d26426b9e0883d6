/*
 * Tests music with its fades, muting, effects and manual sounds. Each test calls the manager, lets
 * frames pass and examines the audio sources below the root object. The first source found is the
 * music, and any others belong to effects or manual sounds.
 */
#include "shell/audio/audio_manager.h"

#include "engine/core/time.h"
#include "shell/audio/manual_sound.h"
#include "shell/root/root_test.h"

namespace merivalo {
namespace {

const Clip kMenuMusic = "shell/menu_music";
const Clip kGameMusic = "shell/game_music";
const Clip kEffect = "shell/win";

class AudioManagerTest : public RootTest {
 protected:
  std::vector<AudioSource*> Sources() const {
    return root.object().GetAllInChildren<AudioSource>();
  }
  int Effects() const { return static_cast<int>(Sources().size()) - 1; }

  // These members are initialised in the order of declaration, which matters: the root brings the
  // manager, and the manager's music source must exist before it is looked up.
  GameManager& root = CreateRoot();
  AudioManager& audio = *AudioManager::Instance;
  const AudioSource& music = *Sources().front();
};

TEST_F(AudioManagerTest, NewMusicFollowsAFadeAndTheSameMusicPlaysOn) {
  audio.PlayMusic(kMenuMusic, 0.5f);
  // A request for the music already playing changes nothing, so the volume stays at 0.5 and does
  // not go to 1.
  audio.PlayMusic(kMenuMusic, 1);
  Run(0.1f);
  EXPECT_EQ(music.volume, 0.5f);

  audio.PlayMusic(kGameMusic, 0.8f);
  Run(0.15f);
  EXPECT_EQ(music.clip, kMenuMusic);
  EXPECT_NEAR(music.volume, 0.5f, 0.06f);
  Run(0.2f);
  EXPECT_EQ(music.clip, kGameMusic);
  EXPECT_EQ(music.volume, 0.8f);
  EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(AudioManagerTest, MutingHoldsThroughAFade) {
  audio.PlayMusic(kMenuMusic);
  audio.PlayMusic(kGameMusic, 0.8f);
  audio.SetVolume(false);
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // Checked in each frame, because the change of clip in the middle of the fade could bring the
    // sound back for a moment.
    ASSERT_EQ(music.volume, 0);
  }
  audio.PlayMusic(kMenuMusic);
  Run(0.5f);
  // Music requested while muted is not taken up, so the earlier clip remains.
  EXPECT_EQ(music.clip, kGameMusic);

  audio.SetVolume(true);
  EXPECT_EQ(music.volume, 0.8f);
  audio.ToggleVolume();
  EXPECT_EQ(Prefs().GetInt("SoundAndMusic"), 0);
  audio.ToggleVolume();
  // Toggling back on gives full volume, not the 0.8 that SetVolume restored.
  EXPECT_EQ(music.volume, 1);
}

TEST_F(AudioManagerTest, StoppingCancelsAFade) {
  audio.PlayMusic(kMenuMusic);
  audio.PlayMusic(kGameMusic);
  // A fade left running would start the new clip within the second that follows.
  audio.StopMusic();
  Run(1);
  EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioManagerTest, AnEffectWaitsForGameTimeAndLeavesNoSourceBehind) {
  Time::SetScale(0);
  PlaySound(kEffect);
  PlayClick();
  Step(2);
  // The one source is the click, which plays while game time stands still. The effect gets its
  // source only when time runs again.
  EXPECT_EQ(Effects(), 1);
  Run(1);
  EXPECT_EQ(Effects(), 0);

  Time::SetScale(1);
  Step(3);
  EXPECT_EQ(Effects(), 1);
  Run(kEffect.Length() + 0.1f);
  EXPECT_EQ(Effects(), 0);
}

TEST_F(AudioManagerTest, AManualSourceIsKeptUntilItIsDeleted) {
  const Ref<AudioSource> source = audio.PlayManualSound(kEffect);
  Run(kEffect.Length() + 0.1f);
  EXPECT_FALSE(audio.IsManualSoundPlaying(source));
  // A source that has finished is used again and not replaced.
  EXPECT_EQ(audio.PlayManualSound(kEffect, source), source);
  EXPECT_TRUE(audio.IsManualSoundPlaying(source));

  EXPECT_TRUE(audio.DeleteManualAudioSource(source));
  EXPECT_FALSE(audio.DeleteManualAudioSource(source));
  Step();
  // A deleted source cannot be revived, and while muted no new one is made.
  EXPECT_FALSE(audio.PlayManualSound(kEffect, source));
  audio.SetVolume(false);
  EXPECT_FALSE(audio.PlayManualSound(kEffect));
  Step();
  EXPECT_EQ(Effects(), 0);
}

TEST_F(AudioManagerTest, AManualSoundTakesItsSourceWithIt) {
  {
    ManualSound sound;
    sound.Play(kEffect);
    EXPECT_EQ(Effects(), 1);
  }
  // The sound went out of scope at the brace, and its source is looked for a frame later.
  Step();
  EXPECT_EQ(Effects(), 0);
}

}  // namespace
}  // namespace merivalo
