/*
 * Opens a sound device through SDL and has it play a mixer. SDL calls FillBuffer from its own
 * audio thread with a pointer to mixer_, so the Speaker stays at one address on the heap for as
 * long as the device is open. Open returns null if either the audio subsystem or the device fails.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace merivalo {
namespace {

// 23 ms: short enough for a tap to sound at once, long enough for a busy machine.
constexpr int kBufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
  // The span counts floats over both channels: 1024 stereo frames are 8192 bytes, or 2048 floats.
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
  std::unique_ptr<Speaker> speaker(new Speaker);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = FillBuffer,
                               .userdata = &speaker->mixer_};
    speaker->device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  }
  if (speaker->device_ == 0) {
    LogWarning("Playing without sound: {}", SDL_GetError());
    return nullptr;
  }
  SDL_PauseAudioDevice(speaker->device_, 0);
  return speaker;
}

Speaker::~Speaker() {
  // Closing the device ends the callbacks before mixer_ is destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace merivalo
