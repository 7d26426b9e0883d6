#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace merivalo::hangman {

// Plays the sounds of the end-of-word scenes, while the app's sound is on.
class HM_SonidosAnimaciones : public Component {
 public:
  void PlayPianoSound() { PlaySound(*piano); }
  void PlayHombreCaeSound() { PlaySound(*hombreCaePiano); }
  void PlayRayoSound() { PlaySound(*rayo); }
  void PlayCaidaSound() { PlaySound(*maderas); }
  void PlayFlash() { PlaySound(*flash); }
  void PlayPlaya() { PlayMusic(*playa); }
  void PlayBaile() { PlayMusic(*baile); }
  void PlayCohetes() { PlayMusic(*cohetes); }

 private:
  void OnCreate() override;

  // From the start, every time.
  static void PlaySound(AudioSource& source);
  // Unless it is playing already.
  static void PlayMusic(AudioSource& source);

  AudioSource* piano = nullptr;
  AudioSource* hombreCaePiano = nullptr;
  AudioSource* rayo = nullptr;
  AudioSource* maderas = nullptr;
  AudioSource* playa = nullptr;
  AudioSource* baile = nullptr;
  AudioSource* flash = nullptr;
  AudioSource* cohetes = nullptr;
};

}  // namespace merivalo::hangman
