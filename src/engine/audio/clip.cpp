/*
 * Asks the audio system, which looks each name up once and remembers it.
 */
#include "engine/audio/clip.h"

#include "engine/audio/audio_system.h"

namespace merivalo {

bool Clip::Exists() const { return Length() > 0; }
float Clip::Length() const { return Engine::Get<AudioSystem>().Length(*this); }

}  // namespace merivalo
