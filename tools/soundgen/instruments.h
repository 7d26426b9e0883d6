#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace merivalo::soundgen {

// All times are in seconds. A decay is the time in which a level falls to 1/e; 0 means never.

// One sine of a tone.
struct Partial {
  // Its frequency as a multiple of the note's.
  double ratio;
  double level;
  double decay = 0;
};

// Noise, filtered to a band around a multiple of the note's frequency.
struct Noise {
  double level = 0;
  double ratio = 1;
  double decay = 0;
  // Higher is narrower.
  double focus = 1;
};

enum class Envelope {
  // Rings out by itself, unless a length damps it.
  Struck,
  // Sounds for its length.
  Held,
  // Rises and falls within its length.
  Swell,
};

// A timbre, as data for the one synthesiser.
struct Instrument {
  std::string_view name;
  // The note, and the length of a lone note, where a recipe gives none.
  std::string_view usual_note;
  double usual_length = 0.3;
  // Its peak, set so that all instruments seem about equally loud.
  double level = 1;
  Envelope envelope = Envelope::Struck;
  double attack = 0.002;
  double release = 0.06;
  // The note starts at `bend` times its frequency and settles with `bend_decay`.
  double bend = 1;
  double bend_decay = 0;
  // Over its length the frequency is multiplied by this, where a recipe gives no note to glide to.
  double glide = 1;
  // As a fraction of the frequency.
  double vibrato = 0;
  std::vector<Partial> partials;
  Noise noise;
};

std::span<const Instrument> Instruments();
const Instrument* FindInstrument(std::string_view name);

}  // namespace merivalo::soundgen
