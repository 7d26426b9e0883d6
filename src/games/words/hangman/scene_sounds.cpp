/*
 * Loads the clips of the closing scenes and plays them on request. Each clip has its own source,
 * so one scene can layer several, such as the piano and the crash. The volume is checked at the
 * start of a sound only.
 */
#include "games/words/hangman/scene_sounds.h"

#include <string>

#include "shell/audio/audio_manager.h"

namespace merivalo::hangman {

void HM_SonidosAnimaciones::OnCreate() {
  // Only the beach and the dance loop; the other clips play through once.
  const auto source = [this](const char* clip, bool loop = false) {
    AudioSource& added = object().Add<AudioSource>(Clip(std::string("hangman/") + clip));
    added.loop = loop;
    return &added;
  };
  piano = source("piano");
  hombreCaePiano = source("crash");
  rayo = source("lightning");
  maderas = source("planks");
  playa = source("beach", true);
  baile = source("dance", true);
  flash = source("flash");
  cohetes = source("rockets");
}

void HM_SonidosAnimaciones::PlaySound(AudioSource& source) {
  // Without an AudioManager, or at volume zero, the request is dropped and not made up for later.
  if (AudioManager::Instance && AudioManager::Instance->GetVolume()) source.Play();
}

void HM_SonidosAnimaciones::PlayMusic(AudioSource& source) {
  // A repeated call leaves a running clip alone instead of restarting it. This covers the rockets
  // too, though they do not loop.
  if (!source.IsPlaying()) PlaySound(source);
}

}  // namespace merivalo::hangman
